// SPDX-License-Identifier: GPL-3.0-or-later
// A UI Automation client for Windows that hears what a screen reader hears: it listens on the
// desktop for focus changes, notifications and changes of names and values, follows the
// foreground window, walks each new foreground window's tree (names, control types,
// descriptions) and writes all of it, one line each, to a UTF-8 file:
//   <ms>\tlisten\t<event>\t<result>       what registering for an event returned
//   <ms>\twindow\t<name>                  a window came to the foreground
//   <ms>\ttree\t<depth>\t<type>\t<name>\t<description>\t<help>\t<value>
//   <ms>\tfocus\t<name>\t<description>\t<type>  the focus moved, or a new window has it there
//   <ms>\tnotice\t<text>                  a notification (NVDA and Narrator speak it)
//   <ms>\tchange\t<property>\t<name>\t<new value>
// <ms> is the system's tick count, the clock Wine's debug timestamps use. Uses the UI
// Automation core's node API, which both Windows and Wine export, looked up at run time so
// that what the library lacks is written down instead of stopping the client.
// Usage: uialistener.exe OUTPUT_FILE [SECONDS]
#include <windows.h>
#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

using Node = void *;
using EventHandle = void *;

// The node API's types, as uiautomationcoreapi.h of the Windows SDK declares them.
struct Condition {
    int type;  // 0: true
};
struct CacheRequest {
    Condition *viewCondition;
    int scope;
    int *properties;
    int propertyCount;
    int *patterns;
    int patternCount;
    int elementMode;  // 1: the node comes with the data
};
struct EventArgs {
    int type;
    int eventId;
};
struct PropertyChangedArgs {
    int type;
    int eventId;
    int propertyId;
    VARIANT oldValue;
    VARIANT newValue;
};
struct NotificationArgs {
    int type;
    int eventId;
    int kind;
    int processing;
    BSTR displayString;
    BSTR activityId;
};
using EventCallback = void WINAPI(EventArgs *, SAFEARRAY *, BSTR);

constexpr int scopeElement = 1;
constexpr int scopeSubtree = 7;
constexpr int navigateNextSibling = 1;
constexpr int navigateFirstChild = 3;
constexpr int argsPropertyChanged = 1;
constexpr int argsNotification = 7;

constexpr int focusChangedEvent = 20005;
constexpr int propertyChangedEvent = 20004;
constexpr int notificationEvent = 20035;
constexpr int liveRegionChangedEvent = 20024;
constexpr int systemAlertEvent = 20023;

constexpr int nameProperty = 30005;
constexpr int controlTypeProperty = 30003;
constexpr int helpTextProperty = 30013;
constexpr int valueProperty = 30045;
constexpr int keyboardFocusProperty = 30008;
constexpr int fullDescriptionProperty = 30159;

struct Api {
    HRESULT(WINAPI *rootNode)(Node *) = nullptr;
    HRESULT(WINAPI *nodeFromHandle)(HWND, Node *) = nullptr;
    HRESULT(WINAPI *propertyValue)(Node, int, VARIANT *) = nullptr;
    HRESULT(WINAPI *navigate)(Node, int, Condition *, CacheRequest *, SAFEARRAY **, BSTR *) = nullptr;
    HRESULT(WINAPI *nodeFromVariant)(VARIANT *, Node *) = nullptr;
    BOOL(WINAPI *release)(Node) = nullptr;
    HRESULT(WINAPI *addEvent)(Node, int, EventCallback *, int, int *, int, CacheRequest *, EventHandle *) = nullptr;
    HRESULT(WINAPI *addWindow)(EventHandle, HWND) = nullptr;
};

Api api;
FILE *out = nullptr;
// The events listened for, each to be told of every window that comes to the foreground.
EventHandle events[8];
int eventCount = 0;
CRITICAL_SECTION writing;

template <typename F> void lookUp(HMODULE library, F &function, const char *name)
{
    function = reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(library, name)));
}

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text) return {};
    if (length < 0) length = int(wcslen(text));
    std::string bytes(size_t(length) * 4, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), int(bytes.size()), nullptr, nullptr);
    bytes.resize(size_t(n > 0 ? n : 0));
    // One field, one line: tabs and line breaks become blanks.
    for (char &c : bytes)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return bytes;
}

std::string text(const VARIANT &value)
{
    if (value.vt == VT_BSTR) return utf8(value.bstrVal, int(SysStringLen(value.bstrVal)));
    if (value.vt == VT_I4) return std::to_string(value.lVal);
    if (value.vt == VT_BOOL) return value.boolVal ? "true" : "false";
    return {};
}

void write(const std::string &line)
{
    EnterCriticalSection(&writing);
    std::fprintf(out, "%llu\t%s\n", static_cast<unsigned long long>(GetTickCount64()), line.c_str());
    std::fflush(out);
    LeaveCriticalSection(&writing);
}

std::string property(Node node, int id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(api.propertyValue(node, id, &value))) return {};
    std::string result = text(value);
    VariantClear(&value);
    return result;
}

const char *typeName(int type)
{
    switch (type) {
    case 50000: return "button";
    case 50002: return "check box";
    case 50003: return "combo box";
    case 50004: return "edit";
    case 50006: return "image";
    case 50008: return "list";
    case 50013: return "radio button";
    case 50020: return "text";
    case 50025: return "custom";
    case 50026: return "group";
    case 50032: return "window";
    case 50033: return "pane";
    default: return "other";
    }
}

std::string typeOf(Node node)
{
    const std::string id = property(node, controlTypeProperty);
    if (id.empty()) return "?";
    return std::string(typeName(std::atoi(id.c_str()))) + " (" + id + ")";
}

// What a screen reader reads of an element as its description.
std::string descriptionOf(Node node) { return property(node, fullDescriptionProperty); }

// The node that the first row of an event's or a navigation's data holds.
Node nodeOfData(SAFEARRAY *data)
{
    if (!data || SafeArrayGetDim(data) != 2) return nullptr;
    LONG index[2] = {0, 0};
    VARIANT element;
    VariantInit(&element);
    if (FAILED(SafeArrayGetElement(data, index, &element))) return nullptr;
    Node node = nullptr;
    if (FAILED(api.nodeFromVariant(&element, &node))) node = nullptr;
    VariantClear(&element);
    return node;
}

Condition everything{0};
CacheRequest withNode{&everything, scopeElement, nullptr, 0, nullptr, 0, 1};

Node step(Node from, int direction)
{
    SAFEARRAY *data = nullptr;
    BSTR tree = nullptr;
    if (FAILED(api.navigate(from, direction, &everything, &withNode, &data, &tree))) return nullptr;
    Node node = nodeOfData(data);
    if (data) SafeArrayDestroy(data);
    SysFreeString(tree);
    return node;
}

void writeFocus(Node node)
{
    write("focus\t" + property(node, nameProperty) + "\t" + descriptionOf(node) + "\t" + typeOf(node));
}

// Writes the tree under `node`, and its element that has the keyboard focus as a focus: the
// one a screen reader reads when the window comes to the foreground.
void walk(Node node, int depth)
{
    if (depth > 0 && property(node, keyboardFocusProperty) == "true") writeFocus(node);
    write("tree\t" + std::to_string(depth) + "\t" + typeOf(node) + "\t" + property(node, nameProperty) + "\t"
          + descriptionOf(node) + "\t" + property(node, helpTextProperty) + "\t" + property(node, valueProperty));
    if (depth > 12) return;
    for (Node child = step(node, navigateFirstChild); child;) {
        walk(child, depth + 1);
        Node next = step(child, navigateNextSibling);
        api.release(child);
        child = next;
    }
}

void WINAPI onEvent(EventArgs *args, SAFEARRAY *data, BSTR)
{
    if (args->type == argsNotification) {
        auto *notification = reinterpret_cast<NotificationArgs *>(args);
        write("notice\t" + utf8(notification->displayString, int(SysStringLen(notification->displayString))));
        return;
    }
    Node sender = nodeOfData(data);
    const std::string name = sender ? property(sender, nameProperty) : std::string();
    if (args->type == argsPropertyChanged) {
        auto *change = reinterpret_cast<PropertyChangedArgs *>(args);
        write("change\t" + std::to_string(change->propertyId) + "\t" + name + "\t" + text(change->newValue));
    } else if (args->eventId == focusChangedEvent && sender) {
        writeFocus(sender);
    } else {
        write("event " + std::to_string(args->eventId) + "\t" + name);
    }
    if (sender) api.release(sender);
}

const char *resultText(HRESULT result)
{
    switch (result) {
    case S_OK: return "ok";
    case E_NOTIMPL: return "not implemented (E_NOTIMPL)";
    case E_INVALIDARG: return "refused (E_INVALIDARG)";
    default: return "failed";
    }
}

void listen(Node root, int eventId, const char *name)
{
    static int properties[] = {nameProperty, valueProperty};
    EventHandle handle = nullptr;
    HRESULT result = E_NOTIMPL;
    if (api.addEvent) {
        const bool changes = eventId == propertyChangedEvent;
        result = api.addEvent(root, eventId, onEvent, scopeSubtree, changes ? properties : nullptr, changes ? 2 : 0,
                              &withNode, &handle);
    }
    write(std::string("listen\t") + name + "\t" + resultText(result));
    if (SUCCEEDED(result) && handle && eventCount < 8) events[eventCount++] = handle;
}

HWND added[64];
int addedCount = 0;

void showWindow(HWND window)
{
    Node node = nullptr;
    if (FAILED(api.nodeFromHandle(window, &node)) || !node) return;
    write("window\t" + property(node, nameProperty));
    // An event of the desktop reaches the elements of another program's window once the
    // window is added to it (the COM client of UI Automation does the same on its own).
    if (std::find(added, added + addedCount, window) == added + addedCount && addedCount < 64) {
        added[addedCount++] = window;
        if (api.addWindow)
            for (int k = 0; k < eventCount; ++k) api.addWindow(events[k], window);
    }
    walk(node, 0);
    api.release(node);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: uialistener OUTPUT_FILE [SECONDS]\n");
        return 2;
    }
    out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "uialistener: cannot write %s\n", argv[1]);
        return 1;
    }
    const ULONGLONG seconds = argc > 2 ? ULONGLONG(std::atoi(argv[2])) : 3600;
    InitializeCriticalSection(&writing);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    if (library) {
        lookUp(library, api.rootNode, "UiaGetRootNode");
        lookUp(library, api.nodeFromHandle, "UiaNodeFromHandle");
        lookUp(library, api.propertyValue, "UiaGetPropertyValue");
        lookUp(library, api.navigate, "UiaNavigate");
        lookUp(library, api.nodeFromVariant, "UiaHUiaNodeFromVariant");
        lookUp(library, api.release, "UiaNodeRelease");
        lookUp(library, api.addEvent, "UiaAddEvent");
        lookUp(library, api.addWindow, "UiaEventAddWindow");
    }
    if (!api.nodeFromHandle || !api.propertyValue || !api.navigate || !api.nodeFromVariant || !api.release) {
        write("error\tuiautomationcore.dll lacks the node API");
        return 1;
    }
    write(std::string("library\tUiaRaiseNotificationEvent ")
          + (GetProcAddress(library, "UiaRaiseNotificationEvent") ? "exported" : "not exported"));

    Node root = nullptr;
    if (!api.rootNode || FAILED(api.rootNode(&root))) root = nullptr;
    if (root) {
        listen(root, focusChangedEvent, "focus");
        listen(root, notificationEvent, "notification");
        listen(root, propertyChangedEvent, "property change");
        listen(root, liveRegionChangedEvent, "live region");
        listen(root, systemAlertEvent, "system alert");
    } else {
        write("listen\tall\tno root node");
    }
    write("ready");

    // A screen reader reads a window as it comes to the foreground.
    HWND shown = nullptr;
    const ULONGLONG end = GetTickCount64() + seconds * 1000;
    while (GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        HWND foreground = GetForegroundWindow();
        if (foreground && foreground != shown && GetWindowTextLengthW(foreground) > 0) {
            shown = foreground;
            showWindow(foreground);
        }
        Sleep(50);
    }
    write("end");
    std::fclose(out);
    return 0;
}
