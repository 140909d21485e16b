// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window in the browser, the measure of the trainer's start-up: one empty window at
// the main page's size, shown and announced to the page as the trainer's windows are
// (widgets/platform.cpp).

#include <QApplication>
#include <QWidget>

#include <emscripten.h>

// clang-format off
EM_JS(void, fitPageTo, (int width, int height), {
    if (globalThis.trainerPage) globalThis.trainerPage.fitWindow(width, height);
    if (Module.qtResizeAllScreens) Module.qtResizeAllScreens(null);
});
// clang-format on

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint);
    window.setFixedSize(685, 515);
    fitPageTo(window.width(), window.height());
    window.show();
    return QApplication::exec();
}
