// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control and the pictures rendered at build time.
#include "picture.h"

#include "widgets/rawrendering.h"
#include "widgets/windowscale.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Scales are told apart in whole percent, as the renderings are named.
bool sameScale(qreal a, qreal b) { return std::abs(a - b) < 0.005; }

int devicePixels(int logical, qreal scale) { return int(std::ceil(logical * scale - 1e-9)); }

// One of the build's PNG renderings. Told the format and not to guess it, the reader takes
// Qt's own PNG reader at once, instead of loading every image plugin installed to ask
// whether it reads PNG better.
QImage readRendering(const QString &path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

PictureSet::PictureSet(const QString &source)
{
    const QFileInfo svg(source);
    m_folder = svg.path() + QLatin1Char('/') + svg.completeBaseName();
    // The own size and the place of the rendering at scale 1, from the uncompressed copy's
    // header; without it there is no picture. The other renderings are there at the scales
    // the build renders at: the folder is not listed, since that reads a little of every
    // file in it.
    QResource raw(m_folder + QStringLiteral("/100.tpx"));
    if (raw.isValid()) m_raw = raw.uncompressedData();  // points into the program, no copy
    const std::optional<RawRendering::Header> header = RawRendering::readHeader(m_raw);
    if (!header) {
        m_raw.clear();
        return;
    }
    m_size = header->picture;
    for (const QString &percent : QStringLiteral(TRAINER_PICTURE_SCALES).split(QLatin1Char(',')))
        m_scales.push_back(percent.toInt() / 100.0);
}

QString PictureSet::renderingPath(qreal scale) const
{
    return QStringLiteral("%1/%2.png").arg(m_folder).arg(qRound(scale * 100));
}

qreal PictureSet::renderedScale(qreal scale) const
{
    auto found = std::find_if(m_scales.begin(), m_scales.end(),
                              [scale](qreal rendered) { return rendered > scale || sameScale(rendered, scale); });
    return found == m_scales.end() ? m_scales.back() : *found;
}

QImage PictureSet::rendering(qreal scale, QPoint *offset) const
{
    if (sameScale(scale, 1)) {
        *offset = RawRendering::readHeader(m_raw)->offset;
        return RawRendering::read(m_raw);
    }
    QImage image = readRendering(renderingPath(scale));
    const QStringList place = image.text(QStringLiteral("Offset")).split(QLatin1Char(','));
    *offset = place.size() == 2 ? QPoint(place[0].toInt(), place[1].toInt()) : QPoint();
    return image;
}

PictureSet::Drawing PictureSet::drawing(qreal devicePixelRatio, qreal zoom) const
{
    if (!isValid()) return {};
    const qreal wanted = devicePixelRatio * zoom;
    const qreal scale = renderedScale(wanted);
    QPoint offset;
    QImage image = rendering(scale, &offset);
    QPointF deviceOffset = offset;
    if (!sameScale(scale, wanted)) {
        const qreal factor = wanted / scale;
        image = image.scaled(QSize(qRound(image.width() * factor), qRound(image.height() * factor)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        deviceOffset *= factor;
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return {pixmap, deviceOffset / devicePixelRatio};
}

QPixmap PictureSet::stretched(const QSize &logicalSize, qreal devicePixelRatio) const
{
    if (!isValid() || logicalSize.isEmpty()) return {};
    // The scale the picture is shown at, in each direction; the larger one decides.
    const qreal scale = renderedScale(
        devicePixelRatio
        * std::max(qreal(logicalSize.width()) / m_size.width(), qreal(logicalSize.height()) / m_size.height()));
    QPoint offset;
    const QImage image = rendering(scale, &offset);
    // The view box's part of the rendering.
    QImage viewBox(devicePixels(m_size.width(), scale), devicePixels(m_size.height(), scale),
                   QImage::Format_ARGB32_Premultiplied);
    viewBox.fill(Qt::transparent);
    QPainter painter(&viewBox);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(offset, image);
    painter.end();
    const QSize deviceSize(devicePixels(logicalSize.width(), devicePixelRatio),
                           devicePixels(logicalSize.height(), devicePixelRatio));
    if (viewBox.size() != deviceSize)
        viewBox = viewBox.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(viewBox));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

TPicture::TPicture(QWidget *parent) : QWidget(parent) {}

void TPicture::setSource(const QString &resourcePath)
{
    m_source = resourcePath;
    m_pictures = PictureSet();
    m_found = false;
    m_drawn = QPixmap();
    update();
}

void TPicture::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_drawn = QPixmap();
    update();
}

const PictureSet &TPicture::pictures() const
{
    if (!m_found) {
        m_pictures = PictureSet(m_source);
        m_found = true;
    }
    return m_pictures;
}

void TPicture::prepare()
{
    const PictureSet &pictures = this->pictures();
    if (!pictures.isValid()) return;
    // Stretched, the view box fills the control; otherwise the picture keeps its own size
    // from the top-left corner, with what it draws past its view box, cut off at the edges.
    const QSize target = m_stretch ? size() : scaled(pictureSize());
    const qreal scale = devicePixelRatioF();
    if (!m_drawn.isNull() && target == m_drawnSize && sameScale(scale, m_drawnScale)) return;
    if (m_stretch) {
        m_drawn = pictures.stretched(target, scale);
        m_drawnOffset = QPointF();
    } else {
        const PictureSet::Drawing drawing = pictures.drawing(scale, windowScale());
        m_drawn = drawing.pixmap;
        m_drawnOffset = drawing.offset;
    }
    m_drawnSize = target;
    m_drawnScale = scale;
}

void TPicture::paintEvent(QPaintEvent *)
{
    prepare();
    if (m_drawn.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(m_drawnOffset, m_drawn);
}

namespace {

// The window icon from its renderings (":/icon/<size>x<size>/apps/<id>.png"). Nothing is
// read until a window manager or task bar asks for the icon, and then only the rendering it
// asks for.
class RenderedIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // A window system may ask for the same sizes more than once (X11 asks when the window
        // is made and again when it is shown).
        const auto made = m_made.find(size);
        if (made != m_made.end()) return made->second;
        const QString path = renderingFor(size);
        if (path.isEmpty()) return {};
        QImage image = readRendering(path);
        if (image.size() != size) image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return m_made[size] = QPixmap::fromImage(std::move(image));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    // The sizes a window system takes all of when a window is shown (X11 does): up to 128
    // pixels, which covers task bars and switchers at twice the usual scale; desktops that
    // want a larger one ask for it by size, or take the installed icon theme's.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Rendering &r : renderings())
            if (r.side <= 128) sizes.append(QSize(r.side, r.side));
        return sizes;
    }

    QIconEngine *clone() const override { return new RenderedIconEngine; }

private:
    struct Rendering {
        int side;
        QString path;
    };

    // The renderings, smallest first.
    const std::vector<Rendering> &renderings()
    {
        if (!m_listed) {
            QDirIterator files(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                if (!path.endsWith(QLatin1String(".png"))) continue;
                // The folder two up from the file is named <size>x<size>.
                const QString folder = QFileInfo(QFileInfo(path).path()).path();
                const int side = QFileInfo(folder).fileName().section(QLatin1Char('x'), 0, 0).toInt();
                if (side > 0) m_renderings.push_back({side, path});
            }
            std::sort(m_renderings.begin(), m_renderings.end(),
                      [](const Rendering &a, const Rendering &b) { return a.side < b.side; });
            m_listed = true;
        }
        return m_renderings;
    }

    // The smallest rendering at least as large as `size`, or else the largest.
    QString renderingFor(const QSize &size)
    {
        const std::vector<Rendering> &all = renderings();
        if (all.empty()) return {};
        const int side = std::max(size.width(), size.height());
        for (const Rendering &r : all)
            if (r.side >= side) return r.path;
        return all.back().path;
    }

    bool m_listed = false;
    std::vector<Rendering> m_renderings;
    struct BySize {
        bool operator()(const QSize &a, const QSize &b) const
        {
            return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height());
        }
    };
    std::map<QSize, QPixmap, BySize> m_made;
};

}  // namespace

QIcon trainerIcon() { return QIcon(new RenderedIconEngine); }
