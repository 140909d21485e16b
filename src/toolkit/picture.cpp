// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

TPicture::TPicture(QWidget *parent) : QWidget(parent) {}

TPicture::~TPicture() = default;

void TPicture::setSource(const QString &resourcePath)
{
    m_source = resourcePath;
    m_renderer.reset();
    m_rendered = QPixmap();
    update();
}

void TPicture::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_rendered = QPixmap();
    update();
}

void TPicture::load() const
{
    if (!m_renderer) m_renderer = std::make_unique<QSvgRenderer>(m_source);
}

QSize TPicture::pictureSize() const
{
    load();
    return m_renderer->defaultSize();
}

bool TPicture::hasPicture() const
{
    load();
    return m_renderer->isValid();
}

void TPicture::paintEvent(QPaintEvent *)
{
    if (!hasPicture()) return;
    const qreal scale = devicePixelRatioF();
    if (m_rendered.isNull() || m_rendered.deviceIndependentSize().toSize() != size()
        || !qFuzzyCompare(m_rendered.devicePixelRatio(), scale)) {
        // Rendered as onto the control itself: at the picture's own size from the top-left
        // corner and cut off at the control's edges, or stretched to fill the control.
        m_rendered = QPixmap((QSizeF(size()) * scale).toSize());
        m_rendered.setDevicePixelRatio(scale);
        m_rendered.fill(Qt::transparent);
        QPainter painter(&m_rendered);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&painter, m_stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(pictureSize())));
    }
    QPainter(this).drawPixmap(0, 0, m_rendered);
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
