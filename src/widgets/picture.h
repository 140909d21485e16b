// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control for the pictures of the windows. Every picture is drawn as SVG in
// src/art and rendered at build time to PNG at the usual display scales; the program carries
// those renderings (":/art/<name>/<percent>.png", and the one at 100 % uncompressed too,
// ":/art/<name>/100.tpx"), so it parses no SVG when it starts, and
// draws the same pixels on every platform. A control names its picture by the SVG it came
// from (":/art/<name>.svg") and draws it either at the picture's own size from the top-left
// corner, cut off at the control's edges, or stretched to fill the control, with the
// rendering made for the display's scale. A control finds its renderings when the picture
// is first needed, and keeps the pixmap it last drew for later paints.

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

// The renderings of one picture at the display scales the build made. A rendering holds
// what the SVG draws past its view box too, and says where it lies from the view box.
class PictureSet {
public:
    PictureSet() = default;
    // `source` is ":/art/<name>.svg"; the renderings are read from ":/art/<name>/".
    explicit PictureSet(const QString &source);

    bool isValid() const { return !m_scales.empty(); }
    // The picture's own size in pixels (its SVG width and height).
    QSize size() const { return m_size; }
    // The scales rendered, smallest first (1 for the picture's own size).
    const std::vector<qreal> &scales() const { return m_scales; }

    // The picture at its own size on a display of the given scale, with what it draws past
    // its view box, and where that pixmap goes from the view box's top-left corner (in
    // logical pixels). The rendering made for that scale as it is, or else the next larger
    // one (or the largest) scaled smoothly.
    struct Drawing {
        QPixmap pixmap;
        QPointF offset;
    };
    // Drawn `zoom` times its own size where the windows are drawn smaller.
    Drawing drawing(qreal devicePixelRatio, qreal zoom = 1) const;

    // The picture's view box stretched to fill `logicalSize` on a display of the given scale,
    // from the rendering that needs no enlarging (or the largest).
    QPixmap stretched(const QSize &logicalSize, qreal devicePixelRatio) const;

private:
    // The smallest scale rendered that is at least `scale`, or the largest.
    qreal renderedScale(qreal scale) const;
    QString renderingPath(qreal scale) const;
    QImage rendering(qreal scale, QPoint *offset) const;

    QString m_folder;
    QByteArray m_raw;  // the uncompressed rendering at scale 1
    QSize m_size;
    std::vector<qreal> m_scales;
};

class TPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    explicit TPicture(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &resourcePath);

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // The picture's own size in pixels (its SVG width and height).
    QSize pictureSize() const { return pictures().size(); }
    bool hasPicture() const { return pictures().isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PictureSet &pictures() const;
    // Makes the pixmap to draw, for the control's size and display scale, if not yet done.
    void prepare();

    QString m_source;
    bool m_stretch = false;
    mutable PictureSet m_pictures;
    mutable bool m_found = false;  // m_pictures is looked up on first need
    // The pixmap last drawn and its place, for the size and display scale it was made for.
    QPixmap m_drawn;
    QPointF m_drawnOffset;
    QSize m_drawnSize;
    qreal m_drawnScale = 0;
};

// The window icon that all visible windows share, rendered at build time at the usual sizes.
class QIcon;
QIcon trainerIcon();
