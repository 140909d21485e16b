// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window in the browser, the measure of the trainer's start-up: one empty window at
// the main page's size, shown and announced to the page as the trainer's windows are
// (toolkit/platform.cpp).

#include <QApplication>
#include <QWidget>

#include <emscripten.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint);
    window.setFixedSize(685, 515);
    // clang-format off
    EM_ASM({ if (globalThis.trainerPage) globalThis.trainerPage.fitWindow($0, $1); }, window.width(), window.height());
    // clang-format on
    window.show();
    return QApplication::exec();
}
