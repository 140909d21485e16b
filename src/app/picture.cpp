/*
 * Draws SVG art in two ways: a widget whose setters store state and request a repaint from its
 * loaded renderer, and an icon rasterised once at several square sizes.
 */
#include "picture.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

TPicture::TPicture(QWidget *parent) : QWidget(parent) {}

void TPicture::setSource(const QString &resourcePath)
{
    m_source = resourcePath;
    m_renderer.load(resourcePath);
    update();
}

void TPicture::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void TPicture::paintEvent(QPaintEvent *)
{
    if (!m_renderer.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Unstretched, the picture starts at the top-left corner, and a widget smaller than
    // pictureSize() clips it.
    const QRectF target = m_stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(pictureSize()));
    m_renderer.render(&painter, target);
}

QIcon trainerIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/art/icon_monkey.svg"));
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fits the whole picture in the square and centres it: a 200x100 picture at side 64
        // becomes 64x32, drawn at (0, 16) between transparent bands.
        QSizeF size = QSizeF(renderer.defaultSize()).scaled(side, side, Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
