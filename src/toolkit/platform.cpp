// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the systems the program runs on.
#include "toolkit/platform.h"

#include <QApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WASM
#include <emscripten.h>
#include <emscripten/html5.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>
#endif

namespace {

QtMessageHandler previousHandler = nullptr;

const char *displayName()
{
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

// While the window system starts, Qt's own messages about platform plugins are held back;
// a fatal one becomes the one sentence.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "The spelling trainer cannot open a window on the display \"%s\"; "
                     "start it from a desktop, or without one under xvfb-run.\n",
                     displayName());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool platformNoise = (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
                               || message.contains(QLatin1String("platform plugin"));
    if (!platformNoise && previousHandler) previousHandler(type, context, message);
}

}  // namespace

bool guardWindowSystemStart()
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    // On Linux a window needs a display, named in the environment.
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!(platform && *platform) && !(x11 && *x11) && !(wayland && *wayland)) {
        std::fprintf(stderr, "The spelling trainer needs a graphical session (no DISPLAY is set); "
                             "start it from a desktop, or without one under xvfb-run.\n");
        return false;
    }
#endif
#ifdef Q_OS_WASM
    // The page's typing field takes the text of on-screen keyboards (toolkit/pagetyping.h);
    // Qt's own input context for touch screens would take the focus from it. A name that no
    // input context has leaves Qt without one.
    qputenv("QT_IM_MODULE", "trainer-page-field");
#endif
    previousHandler = qInstallMessageHandler(startMessages);
    return true;
}

void endWindowSystemGuard() { qInstallMessageHandler(previousHandler); }

#ifdef Q_OS_WASM
namespace {

enum class BrowserSystem { Linux, Windows, Mac, ChromeOS, Android, IOS };

// The system the browser runs on, from what it tells the page. An iPad asks for the desktop
// pages and names itself a Mac; its touch screen tells it apart.
// clang-format off
EM_JS(int, browserSystemCode, (), {
    const agent = navigator.userAgent || "";
    const platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || "";
    if (/Android/.test(agent)) return 4;
    if (/iPhone|iPad|iPod/.test(agent) || (/Mac/.test(platform) && navigator.maxTouchPoints > 1)) return 5;
    if (/Mac/.test(platform)) return 2;
    if (/CrOS/.test(agent) || /Chrome OS/.test(platform)) return 3;
    if (/Win/.test(platform)) return 1;
    return 0;
});
// clang-format on

// Sizes the page's drawing area through the page's own function (packaging/web/index.html),
// then has Qt take on the new size: Qt 6.4 follows the drawing area's size only when the
// browser window resizes.
// clang-format off
EM_JS(void, fitPageTo, (int width, int height), {
    if (globalThis.trainerPage) globalThis.trainerPage.fitWindow(width, height);
    if (Module.qtResizeAllScreens) Module.qtResizeAllScreens(null);
});
// clang-format on

// The page's address and its fragment. The fragment never reaches a server, so the list in a
// link stays between the people who share the link.
// clang-format off
EM_JS(char *, pageAddressUtf8, (), {
    return stringToNewUTF8(location.href.split("#")[0]);
});
EM_JS(char *, pageFragmentUtf8, (), {
    return stringToNewUTF8(location.hash.replace(/^#/, ""));
});
EM_JS(void, replacePageFragment, (const char *fragment), {
    history.replaceState(history.state, "", "#" + UTF8ToString(fragment));
});
// The page asks the browser's leave-page question while this is set (packaging/web/index.html).
EM_JS(void, setPageUnsavedWork, (int unsaved), {
    if (globalThis.trainerPage) globalThis.trainerPage.unsavedWork = unsaved !== 0;
});
// clang-format on

QString takeString(char *utf8)
{
    const QString text = QString::fromUtf8(utf8);
    std::free(utf8);
    return text;
}

}  // namespace
#endif

#ifdef Q_OS_WASM
namespace {

std::function<bool(int)> pageActivation;

// The page's own functions (packaging/web/index.html) keep the screen reader's copy of the
// window; an activated element of it comes back through trainerActivateControl().
// clang-format off
EM_JS(void, sendMirror, (const char *description), {
    if (globalThis.trainerPage && globalThis.trainerPage.mirror) globalThis.trainerPage.mirror(UTF8ToString(description));
});
EM_JS(void, connectPageActivation, (), {
    if (globalThis.trainerPage) globalThis.trainerPage.activate = id => Module._trainerActivateControl(id);
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int trainerActivateControl(int id)
{
    return pageActivation && pageActivation(id) ? 1 : 0;
}
#endif

QRect screenAreaForWindows()
{
    if (runsInPage()) return {};
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool runsInPage()
{
#ifdef Q_OS_WASM
    return true;
#else
    return false;
#endif
}

void showMirrorOnPage(const QByteArray &description)
{
#ifdef Q_OS_WASM
    sendMirror(description.constData());
#else
    Q_UNUSED(description);
#endif
}

void onPageActivation(std::function<bool(int id)> activate)
{
#ifdef Q_OS_WASM
    pageActivation = std::move(activate);
    connectPageActivation();
#else
    Q_UNUSED(activate);
#endif
}

QString pageAddress()
{
#ifdef Q_OS_WASM
    return takeString(pageAddressUtf8());
#else
    return QString();
#endif
}

QString siteAddress()
{
#ifdef Q_OS_WASM
    return pageAddress();
#else
    return QStringLiteral(TRAINER_SITE_ADDRESS);
#endif
}

QString pageFragment()
{
#ifdef Q_OS_WASM
    return takeString(pageFragmentUtf8());
#else
    return QString();
#endif
}

void setPageFragment(const QString &fragment)
{
#ifdef Q_OS_WASM
    replacePageFragment(fragment.toUtf8().constData());
#else
    Q_UNUSED(fragment);
#endif
}

void askBeforeLeavingPage(bool ask)
{
#ifdef Q_OS_WASM
    setPageUnsavedWork(ask ? 1 : 0);
#else
    Q_UNUSED(ask);
#endif
}

QString layoutSwitchKeys()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Alt+Shift или Win+Пробел");
#elif defined(Q_OS_WASM)
    switch (static_cast<BrowserSystem>(browserSystemCode())) {
    case BrowserSystem::Windows: return QStringLiteral("Alt+Shift или Win+Пробел");
    case BrowserSystem::Mac: return QStringLiteral("Control+Пробел");
    case BrowserSystem::ChromeOS: return QStringLiteral("Ctrl+Пробел");
    // On-screen keyboards switch with the globe key.
    case BrowserSystem::Android:
    case BrowserSystem::IOS: return QStringLiteral("клавиша с глобусом на экранной клавиатуре");
    case BrowserSystem::Linux: break;
    }
    return QStringLiteral("Alt+Shift или Super+Пробел");
#else
    // Desktops differ; these two are the common ones.
    return QStringLiteral("Alt+Shift или Super+Пробел");
#endif
}

Qt::WindowFlags platformWindowFlags()
{
#ifdef Q_OS_WASM
    return Qt::Window | Qt::CustomizeWindowHint;
#else
    return {};
#endif
}

bool placeWindowOnPage(const QWidget *window)
{
#ifdef Q_OS_WASM
    // A window of fixed size at that size: Qt may have given a hidden window the page's size
    // of the moment (that of the window shown last) while the page changed around it.
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QSize size = fixed ? window->minimumSize() : window->size();
    fitPageTo(size.width(), size.height());
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

#ifdef Q_OS_WASM
namespace {

// The second animation frame: the first one's frame has been shown.
EM_BOOL runAfterShownFrame(double, void *data)
{
    auto *work = static_cast<std::function<void()> *>(data);
    QMetaObject::invokeMethod(qApp, std::move(*work), Qt::QueuedConnection);
    delete work;
    return EM_FALSE;
}

EM_BOOL waitForNextFrame(double, void *data)
{
    emscripten_request_animation_frame(runAfterShownFrame, data);
    return EM_FALSE;
}

}  // namespace
#endif

void afterFrameShown(std::function<void()> work)
{
#ifdef Q_OS_WASM
    emscripten_request_animation_frame(waitForNextFrame, new std::function<void()>(std::move(work)));
#else
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
#endif
}

void applyPlatformStyle()
{
#ifdef Q_OS_WIN
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
}

#ifdef Q_OS_WASM
namespace {
// clang-format off
EM_JS(void, markOnPage, (const char *name), {
    performance.mark(UTF8ToString(name));
});
// clang-format on
}  // namespace
#endif

void markStartupStep(const char *name)
{
#ifdef Q_OS_WASM
    markOnPage(name);
#else
    Q_UNUSED(name);
#endif
}

#ifdef Q_OS_WASM
namespace {

std::function<void(const QString &, int)> pageTyped;

// The page's own functions (packaging/web/index.html); the field's text comes back through
// trainerPageTyped().
// clang-format off
EM_JS(void, startPageField, (const char *text, int caret, int multiline), {
    if (globalThis.trainerPage && globalThis.trainerPage.typing)
        globalThis.trainerPage.typing.start(UTF8ToString(text), caret, Boolean(multiline));
});
EM_JS(void, keepPageField, (const char *text, int caret), {
    if (globalThis.trainerPage && globalThis.trainerPage.typing)
        globalThis.trainerPage.typing.keep(UTF8ToString(text), caret);
});
EM_JS(void, stopPageField, (), {
    if (globalThis.trainerPage && globalThis.trainerPage.typing) globalThis.trainerPage.typing.stop();
});
EM_JS(void, connectPageField, (), {
    if (!globalThis.trainerPage || !globalThis.trainerPage.typing) return;
    globalThis.trainerPage.typing.typed = (text, caret) => {
        Module._trainerPageTyped(stringToNewUTF8(text), caret);
    };
});
// clang-format on

}  // namespace

// Takes the page's copy of the text (made by stringToNewUTF8) and frees it.
extern "C" EMSCRIPTEN_KEEPALIVE void trainerPageTyped(char *text, int caret)
{
    const QString typed = takeString(text);
    if (pageTyped) pageTyped(typed, caret);
}
#endif

void startTypingOnPage(const QString &text, int caret, bool multiline)
{
#ifdef Q_OS_WASM
    startPageField(text.toUtf8().constData(), caret, multiline ? 1 : 0);
#else
    Q_UNUSED(text);
    Q_UNUSED(caret);
    Q_UNUSED(multiline);
#endif
}

void keepTypingOnPage(const QString &text, int caret)
{
#ifdef Q_OS_WASM
    keepPageField(text.toUtf8().constData(), caret);
#else
    Q_UNUSED(text);
    Q_UNUSED(caret);
#endif
}

void stopTypingOnPage()
{
#ifdef Q_OS_WASM
    stopPageField();
#endif
}

void onTypingOnPage(std::function<void(const QString &text, int caret)> typed)
{
#ifdef Q_OS_WASM
    pageTyped = std::move(typed);
    connectPageField();
#else
    Q_UNUSED(typed);
#endif
}

#ifdef Q_OS_WIN
namespace {

// The parts of uiautomationcore.dll that announcements use, looked up at run time: the
// notification event came with Windows 10 1709 (Qt 6 needs 1809), and Wine 8's copy of the
// library lacks it; there the announcement goes to the notification object alone.
struct UiAutomationCalls {
    using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
    using RaiseNotification = HRESULT(WINAPI *)(IRawElementProviderSimple *, int kind, int processing, BSTR, BSTR);

    UiAutomationCalls()
    {
        HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
        if (!library) return;
        hostProvider = reinterpret_cast<HostProviderFromHwnd>(
            reinterpret_cast<void *>(GetProcAddress(library, "UiaHostProviderFromHwnd")));
        raiseNotification = reinterpret_cast<RaiseNotification>(
            reinterpret_cast<void *>(GetProcAddress(library, "UiaRaiseNotificationEvent")));
    }

    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotification raiseNotification = nullptr;
};

// Values of UI Automation's NotificationKind and NotificationProcessing.
constexpr int notificationKindOther = 4;
constexpr int notificationProcessingAll = 2;

BSTR newBstr(const QString &text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size()));
}

}  // namespace
#endif

void announceOnPlatform(const QWidget *window, const QString &text)
{
#ifdef Q_OS_WIN
    // Qt's bridge turns an alert into a system sound only. A notification of the window's
    // own element is spoken by NVDA, Narrator and JAWS; "all" keeps each one queued in
    // order, so the next announcement cannot drop a question or a verdict.
    static const UiAutomationCalls uia;
    const WId id = window ? window->internalWinId() : 0;
    if (!id || !uia.hostProvider || !uia.raiseNotification || text.isEmpty()) return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(uia.hostProvider(reinterpret_cast<HWND>(id), &provider)) || !provider) return;
    BSTR display = newBstr(text);
    BSTR activity = newBstr(QStringLiteral("SpellingTrainer.Announcement"));
    uia.raiseNotification(provider, notificationKindOther, notificationProcessingAll, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    provider->Release();
#else
    Q_UNUSED(window);
    Q_UNUSED(text);
#endif
}
