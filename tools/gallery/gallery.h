#pragma once
// The gallery: renders pictures and windows to PNG files, headless.
//   QT_QPA_PLATFORM=offscreen build/tools/gallery/gallery [output folder] [scale]

#include <QDir>
#include <QString>

class QWidget;
class TForm;

class Gallery {
public:
    Gallery(const QString &folder, qreal scale);

    // Saves what the window shows now as windows/NAME.png.
    void shoot(QWidget *window, const QString &name);
    // Shows `window` the way the program does (a hand-over from the window shown now),
    // so that its show handling runs.
    void open(TForm *window);

    QDir folder() const { return m_folder; }
    qreal scale() const { return m_scale; }

private:
    QDir m_folder;
    qreal m_scale;
};

// One function per window (or pair of windows) fills its part of the gallery.
void shootShell(Gallery &gallery);
void shootEasy(Gallery &gallery);
void shootNormal(Gallery &gallery);
void shootHard(Gallery &gallery);
void shootChoosers(Gallery &gallery);
