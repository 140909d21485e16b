// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries: every picture rendered at every display scale, each
// rendering its picture's own size times the scale, and the picture control drawing the
// rendering made for the display (or a scaled one where none is), stretched or not.

#include "support/trainertest.h"

#include "widgets/picture.h"
#include "widgets/windowscale.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

namespace {

// The display scales the build renders at (src/CMakeLists.txt).
const std::vector<qreal> renderedScales = {1, 1.25, 1.5, 2, 3};

QStringList pictureNames() { return QDir(QStringLiteral(":/art")).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

// The picture control's pixels on a white background at display scale 1.
QImage drawnOnWhite(TPicture &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest rectangle of the pixels that are not white.
QRect colouredArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

class PicturesTest : public TrainerTest {
    Q_OBJECT

private slots:
    void everyPictureAtEveryScale_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = pictureNames();
        // Every SVG in src/art but the window icon.
        QCOMPARE(names.size(), 24);
        for (const QString &name : names) QTest::newRow(qPrintable(name)) << name;
    }

    void everyPictureAtEveryScale()
    {
        QFETCH(QString, name);
        const PictureSet pictures(QStringLiteral(":/art/%1.svg").arg(name));
        QVERIFY(pictures.isValid());
        QCOMPARE(pictures.scales(), renderedScales);
        // Scale 1 is drawn from the uncompressed copy, which must match its PNG below.
        QVERIFY(QFile::exists(QStringLiteral(":/art/%1/100.tpx").arg(name)));
        const PictureSet::Drawing own = pictures.drawing(1);
        QCOMPARE(own.pixmap.devicePixelRatio(), 1.0);
        // The rendering at scale 1 holds the picture's own size, less empty margins, plus
        // what it draws past its view box: its place says so.
        const QRectF ownArea(own.offset, QSizeF(own.pixmap.size()));
        QVERIFY(ownArea.intersects(QRectF(QPointF(0, 0), QSizeF(pictures.size()))));
        for (const qreal scale : renderedScales) {
            const PictureSet::Drawing drawing = pictures.drawing(scale);
            QCOMPARE(drawing.pixmap.devicePixelRatio(), scale);
            // At a rendered scale, the rendering itself, pixel for pixel.
            QImage rendering(QStringLiteral(":/art/%1/%2.png").arg(name).arg(qRound(scale * 100)));
            rendering.setDevicePixelRatio(scale);
            QCOMPARE(drawing.pixmap.toImage().convertToFormat(rendering.format()), rendering);
            // The same picture, so the same logical size and place within a device pixel.
            const QSizeF logical = QSizeF(drawing.pixmap.size()) / scale;
            QVERIFY2(std::abs(logical.width() - own.pixmap.width()) <= 1.5
                         && std::abs(logical.height() - own.pixmap.height()) <= 1.5,
                     qPrintable(QStringLiteral("%1 at %2: %3 x %4 logical pixels, %5 x %6 at scale 1")
                                    .arg(name)
                                    .arg(scale)
                                    .arg(logical.width())
                                    .arg(logical.height())
                                    .arg(own.pixmap.width())
                                    .arg(own.pixmap.height())));
            QVERIFY(std::abs(drawing.offset.x() - own.offset.x()) <= 1.5);
            QVERIFY(std::abs(drawing.offset.y() - own.offset.y()) <= 1.5);
        }
    }

    void scaleBetweenRenderingsIsMadeFromALargerOne()
    {
        const PictureSet pictures(QStringLiteral(":/art/hard_teddy.svg"));
        // At 175 % the rendering at 200 % is scaled down.
        const QPixmap twice = pictures.drawing(2).pixmap;
        const PictureSet::Drawing between = pictures.drawing(1.75);
        QCOMPARE(between.pixmap.devicePixelRatio(), 1.75);
        QCOMPARE(between.pixmap.width(), qRound(twice.width() * 0.875));
        QCOMPARE(between.pixmap.height(), qRound(twice.height() * 0.875));
        // Past the largest rendering (300 %), the largest is enlarged.
        const QPixmap thrice = pictures.drawing(3).pixmap;
        const PictureSet::Drawing large = pictures.drawing(4);
        QCOMPARE(large.pixmap.devicePixelRatio(), 4.0);
        QCOMPARE(large.pixmap.width(), qRound(thrice.width() * 4 / 3.0));
    }

    void stretchedFillsTheGivenSize()
    {
        const PictureSet pictures(QStringLiteral(":/art/easy_puppets.svg"));
        QCOMPARE(pictures.size(), QSize(424, 290));
        const QPixmap atOne = pictures.stretched(QSize(440, 272), 1);
        QCOMPARE(atOne.size(), QSize(440, 272));
        const QPixmap atOneAndAHalf = pictures.stretched(QSize(440, 272), 1.5);
        QCOMPARE(atOneAndAHalf.size(), QSize(660, 408));
        QCOMPARE(atOneAndAHalf.devicePixelRatio(), 1.5);
        // The view box fills it: the puppet theatre reaches from the left edge to the right.
        const QImage image = atOne.toImage();
        int leftmost = image.width(), rightmost = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        QVERIFY2(leftmost < 40 && rightmost > 400,
                 qPrintable(QStringLiteral("drawn from x %1 to %2").arg(leftmost).arg(rightmost)));
    }

    void controlDrawsItsPicture()
    {
        // Unstretched at its own size: the rendering at scale 1, from the top-left corner.
        TPicture picture;
        picture.resize(291, 329);
        picture.setSource(QStringLiteral(":/art/hard_teddy.svg"));
        QVERIFY(picture.hasPicture());
        QCOMPARE(picture.pictureSize(), QSize(291, 329));
        const QImage drawn = drawnOnWhite(picture);

        const PictureSet::Drawing own = PictureSet(picture.source()).drawing(1);
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.drawPixmap(own.offset, own.pixmap);
        painter.end();
        QCOMPARE(drawn, expected);
        QVERIFY2(colouredArea(drawn).width() > 200, "the teddy is drawn");

        // Stretched into half its size, the whole teddy shows, from the top to the feet;
        // unstretched, the control shows only its upper left part.
        picture.resize(145, 164);
        const QImage cut = drawnOnWhite(picture);
        picture.setStretch(true);
        const QImage stretched = drawnOnWhite(picture);
        QVERIFY(cut != stretched);
        const QRect whole = colouredArea(stretched);
        QVERIFY2(whole.top() < 10 && whole.bottom() > 150 && whole.width() > 120,
                 qPrintable(QStringLiteral("stretched teddy drawn in %1,%2 %3 x %4")
                                .arg(whole.x())
                                .arg(whole.y())
                                .arg(whole.width())
                                .arg(whole.height())));
        // Back to its own size.
        picture.setStretch(false);
        QCOMPARE(drawnOnWhite(picture), cut);
    }

    // In windows drawn smaller the picture at its own size is drawn smaller with them.
    void pictureDrawnSmallerWithItsWindow()
    {
        TPicture picture;
        picture.resize(291, 329);
        picture.setSource(QStringLiteral(":/art/hard_teddy.svg"));
        const QRect designed = colouredArea(drawnOnWhite(picture));
        setWindowScale(0.8);
        const auto backToOne = qScopeGuard([] { setWindowScale(1); });
        const QRect smaller = colouredArea(drawnOnWhite(picture));
        QVERIFY2(qAbs(smaller.width() - designed.width() * 0.8) <= 2
                     && qAbs(smaller.height() - designed.height() * 0.8) <= 2,
                 qPrintable(QStringLiteral("%1 x %2 for %3 x %4")
                                .arg(smaller.width())
                                .arg(smaller.height())
                                .arg(designed.width())
                                .arg(designed.height())));
        QCOMPARE(drawnOnWhite(picture).size(), picture.size());
    }

    void missingPictureDrawsNothing()
    {
        TPicture picture;
        picture.resize(50, 50);
        picture.setSource(QStringLiteral(":/art/no_such_picture.svg"));
        QVERIFY(!picture.hasPicture());
        QCOMPARE(picture.pictureSize(), QSize());
        const QImage drawn = drawnOnWhite(picture);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) QCOMPARE(drawn.pixel(x, y), qRgb(255, 255, 255));
    }

    // The window icon offers the sizes the build rendered up to 128 pixels (a window system
    // takes every size offered) and draws any size a task bar asks for, from the rendering
    // of that size or a larger one.
    void windowIconAtAnySize()
    {
        const QIcon icon = trainerIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        for (const int side : {16, 20, 48, 100, 256, 512}) {
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // The monkey's face fills the middle; the corners are see-through.
            QVERIFY2(qAlpha(image.pixel(side / 2, side / 2)) == 255, qPrintable(QString::number(side)));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }
};

TRAINER_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
