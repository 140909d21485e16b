// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallery: renders pictures and windows to PNG files, headless.
//   QT_QPA_PLATFORM=offscreen build/tools/gallery/gallery [output folder] [scale] [window scale]

#include <QDir>
#include <QString>

class QWidget;

class Gallery {
public:
    Gallery(const QString &folder, qreal scale);

    // Saves what the window shows now as windows/NAME.png.
    void shoot(QWidget *window, const QString &name);
    // Windows are reached with goTo() and openLevel() of the tests' support, the way the
    // program reaches them, so that their show handling runs.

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
void shootOwnWords(Gallery &gallery);
void shootResults(Gallery &gallery);
