// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control for the vector pictures of the windows. It draws its SVG either at
// the picture's own size from the top-left corner, cut off at the control's edges, or
// stretched to fill the control, rendered for the display's scale so that it stays crisp.
// The SVG is read when the picture is first needed, and rendered once for each size and
// scale it is drawn at; later paints copy that image.

#include <QPixmap>
#include <QWidget>
#include <memory>

class QSvgRenderer;

class TPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)

public:
    explicit TPicture(QWidget *parent = nullptr);
    ~TPicture() override;

    QString source() const { return m_source; }
    void setSource(const QString &resourcePath);

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // The picture's own size in pixels (its SVG width and height).
    QSize pictureSize() const;
    bool hasPicture() const;

    // Reads the SVG now, if it was not read yet (the idle moment after start-up).
    void load() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    bool m_stretch = false;
    mutable std::unique_ptr<QSvgRenderer> m_renderer;  // read on first need
    QPixmap m_rendered;                                // the picture as last drawn
};

// The window icon that all visible windows share, rendered from its SVG at the usual sizes.
class QIcon;
QIcon trainerIcon();
