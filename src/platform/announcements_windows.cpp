// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements on Windows: Qt's bridge turns an alert into a system sound only, so each one
// is raised as a UI Automation notification of the window's own element.
#include "platform/announcements.h"

#include <QString>
#include <QWidget>

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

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

void announceOnPlatform(const QWidget *window, const QString &text)
{
    // A notification of the window's own element is spoken by NVDA, Narrator and JAWS; "all"
    // keeps each one queued in order, so the next announcement cannot drop a question or a
    // verdict.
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
}
