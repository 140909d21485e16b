// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard layout in the browser: that of the system the browser says it runs on.
#include "platform/keyboardlayout.h"

#include <emscripten.h>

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

}  // namespace

QString layoutSwitchKeys()
{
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
}
