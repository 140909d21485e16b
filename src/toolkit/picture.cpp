// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QIcon>
#include <QIconEngine>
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
    const QRectF target = m_stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(pictureSize()));
    m_renderer.render(&painter, target);
}

namespace {

// Renders the icon's SVG at whatever size a window manager or task bar asks for, when it
// asks, so that start-up does not pay for sizes nobody uses.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString &path) : m_path(path) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer renderer(m_path);
        const QSizeF size = QSizeF(renderer.defaultSize()).scaled(rect.size(), Qt::KeepAspectRatio);
        painter->setRenderHint(QPainter::Antialiasing);
        renderer.render(painter, QRectF(QPointF(rect.x() + (rect.width() - size.width()) / 2,
                                                rect.y() + (rect.height() - size.height()) / 2),
                                        size));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new SvgIconEngine(m_path); }

private:
    QString m_path;
};

}  // namespace

QIcon trainerIcon() { return QIcon(new SvgIconEngine(QStringLiteral(":/art/icon_monkey.svg"))); }
