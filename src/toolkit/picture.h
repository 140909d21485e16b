// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control for the vector pictures of the windows. It draws its SVG either at
// the picture's own size from the top-left corner, cut off at the control's edges, or
// stretched to fill the control. Drawing goes straight to the device, so the picture stays
// crisp at any display scale.

#include <QSvgRenderer>
#include <QWidget>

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
    QSize pictureSize() const { return m_renderer.defaultSize(); }
    bool hasPicture() const { return m_renderer.isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    bool m_stretch = false;
    QSvgRenderer m_renderer;
};

// The window icon that all visible windows share, rendered from its SVG at the usual sizes.
class QIcon;
QIcon trainerIcon();
