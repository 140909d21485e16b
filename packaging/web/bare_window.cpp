// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the trainer's start-up in the browser: a Qt window at the main page's size that
// draws one caption in one of the trainer's built-in fonts, shown and announced to the page
// as the trainer's windows are (platform/windowplacement_web.cpp). A window with no text
// would never pay for loading a font and laying out the first line, which any window with
// captions must.

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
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
    QFontDatabase::addApplicationFont(QStringLiteral(":/bare/LiberationSans-Regular.ttf"));
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint);
    window.setFixedSize(685, 515);
    QLabel caption(QStringLiteral(TRAINER_NAME_RU), &window);
    caption.setFont(QFont(QStringLiteral("Liberation Sans"), 20));
    caption.move(24, 24);
    fitPageTo(window.width(), window.height());
    window.show();
    return QApplication::exec();
}
