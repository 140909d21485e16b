// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery program: every picture, then every window state.
#include "gallery.h"

#include "widgets/errorreport.h"
#include "widgets/fonts.h"
#include "widgets/form.h"
#include "widgets/handover.h"
#include "widgets/picture.h"
#include "widgets/trainerapplication.h"
#include "widgets/windowscale.h"
#include "app/windowset.h"
#include "shell/mainpage.h"
#include "practice/speaking.h"

#include <QDir>
#include <QPixmap>
#include <cstdio>

Gallery::Gallery(const QString &folder, qreal scale) : m_folder(folder), m_scale(scale)
{
    m_folder.mkpath(QStringLiteral("windows"));
    m_folder.mkpath(QStringLiteral("pictures"));
}

void Gallery::shoot(QWidget *window, const QString &name)
{
    const QString path = m_folder.filePath(QStringLiteral("windows/%1.png").arg(name));
    window->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

namespace {

void shootPictures(Gallery &gallery)
{
    // Every picture the program carries, as the picture control draws it at its own size on
    // a display of the gallery's scale, with what it draws past its view box.
    const QStringList names = QDir(QStringLiteral(":/art")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const PictureSet pictures(QStringLiteral(":/art/%1.svg").arg(name));
        const QString path = gallery.folder().filePath(QStringLiteral("pictures/%1.png").arg(name));
        pictures.drawing(gallery.scale()).pixmap.save(path);
        std::printf("%s\n", qPrintable(path));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    const qreal scale = argc > 2 ? QByteArray(argv[2]).toDouble() : 1.0;
    if (scale != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TrainerApplication app(argc, argv);
    installFontSubstitutes();
    ErrorReport::setAsker([](const QString &message) {
        std::fprintf(stderr, "error report: %s\n", qPrintable(message));
        return ErrorReport::Choice::GoOn;
    });
    // Pictures only: the words are not spoken.
    Speaking::setSpeaker([](const QString &) {});
    createWindowSet();
    // The windows as a small screen draws them smaller (a third argument below 1).
    if (argc > 3) setWindowScale(QByteArray(argv[3]).toDouble());
    finishWindowSet();
    Form1->show();
    Gallery gallery(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery"), scale);
    shootPictures(gallery);
    shootShell(gallery);
    shootChoosers(gallery);
    shootEasy(gallery);
    shootNormal(gallery);
    shootHard(gallery);
    shootOwnWords(gallery);
    shootResults(gallery);
    destroyWindowSet();
    return 0;
}
