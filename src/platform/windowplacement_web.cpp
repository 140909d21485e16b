// SPDX-License-Identifier: GPL-3.0-or-later
// Window placement in the browser: the page is the frame and holds one window at a time,
// at its designed size; the page scrolls to every control, so no screen area limits it.
#include "platform/windowplacement.h"

#include <QWidget>

#include <emscripten.h>

namespace {

// Sizes the page's drawing area through the page's own function (packaging/web/index.html),
// then has Qt take on the new size: Qt 6.4 follows the drawing area's size only when the
// browser window resizes.
// clang-format off
EM_JS(void, fitPageTo, (int width, int height), {
    if (globalThis.trainerPage) globalThis.trainerPage.fitWindow(width, height);
    if (Module.qtResizeAllScreens) Module.qtResizeAllScreens(null);
});
// clang-format on

}  // namespace

Qt::WindowFlags platformWindowFlags() { return Qt::Window | Qt::CustomizeWindowHint; }

bool placeWindowOnPage(const QWidget *window)
{
    // A window of fixed size at that size: Qt may have given a hidden window the page's size
    // of the moment (that of the window shown last) while the page changed around it.
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QSize size = fixed ? window->minimumSize() : window->size();
    fitPageTo(size.width(), size.height());
    return true;
}

QRect screenAreaForWindows() { return {}; }
