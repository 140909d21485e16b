// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include "toolkit/fonts.h"

#include <QFont>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

// Keys other than font, color and background-color are passed over without a message.
void applyAppearance(QWidget *control, const QString &appearance)
{
    QPalette palette = control->palette();
    bool paletteChanged = false;
    for (const QString &declaration : appearance.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString value = declaration.section(QLatin1Char(':'), 1).trimmed();
        if (key == QLatin1String("font")) {
            static const QRegularExpression form(QStringLiteral("^(bold\\s+)?(\\d+)px\\s+\"([^\"]+)\"$"));
            const QRegularExpressionMatch m = form.match(value);
            Q_ASSERT_X(m.hasMatch(), "applyAppearance", qPrintable(value));
            // For bold 16px "Arial" the captures are "bold ", 16 and Arial; without the word bold,
            // group 1 takes no part and the font is not bold.
            QFont font(installedFamily(m.captured(3)));
            font.setPixelSize(m.captured(2).toInt());
            font.setBold(m.hasCaptured(1));
            control->setFont(font);
        } else if (key == QLatin1String("color")) {
            // Labels, buttons and text fields draw their text with different roles, so the colour
            // goes into all three.
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(role, QColor(value));
            paletteChanged = true;
        } else if (key == QLatin1String("background-color")) {
            palette.setColor(control->backgroundRole(), QColor(value));
            // A plain child widget does not paint its background colour unless this is set.
            control->setAutoFillBackground(true);
            paletteChanged = true;
        }
    }
    if (paletteChanged) control->setPalette(palette);
}

void applyAppearance(QWidget *root)
{
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    // The root goes first, so a child that copies its palette can already hold what it inherits.
    controls.prepend(root);
    for (QWidget *control : controls) {
        const QVariant appearance = control->property("appearance");
        if (appearance.isValid()) applyAppearance(control, appearance.toString());
    }
}
