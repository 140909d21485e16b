// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and colours of the controls, read from the forms' appearance property.
#include "appearance.h"

#include "widgets/fonts.h"
#include "widgets/windowscale.h"

#include <QFont>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace {

// A font declaration of the form [bold] <size>px "<family>", as the forms write it. Read by
// hand: a regular expression would load and compile one at start-up for this alone.
struct FontDeclaration {
    bool bold = false;
    int pixelSize = 0;
    QString family;
};

std::optional<FontDeclaration> readFont(QStringView value)
{
    FontDeclaration font;
    if (value.startsWith(u"bold ")) {
        font.bold = true;
        value = value.mid(5).trimmed();
    }
    const qsizetype px = value.indexOf(u"px");
    bool ok = false;
    font.pixelSize = px > 0 ? value.left(px).toInt(&ok) : 0;
    value = value.mid(px + 2).trimmed();
    if (!ok || font.pixelSize <= 0 || value.size() < 3 || !value.startsWith(u'"') || !value.endsWith(u'"')) return {};
    font.family = value.mid(1, value.size() - 2).toString();
    if (font.family.contains(u'"')) return {};
    return font;
}

}  // namespace

void applyAppearance(QWidget *control, const QString &appearance)
{
    QPalette palette = control->palette();
    bool paletteChanged = false;
    for (const QString &declaration : appearance.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString value = declaration.section(QLatin1Char(':'), 1).trimmed();
        if (key == QLatin1String("font")) {
            const std::optional<FontDeclaration> declared = readFont(value);
            Q_ASSERT_X(declared, "applyAppearance", qPrintable(value));
            if (!declared) continue;
            QFont font(installedFamily(declared->family));
            const int pixelSize = scaledFontSize(declared->pixelSize);
            font.setPixelSize(pixelSize);
            font.setBold(declared->bold);
            control->setFont(font);
            // For a control that shrinks its font to fit a long text (fitAcross(), form.h).
            control->setProperty("designedPixelSize", pixelSize);
        } else if (key == QLatin1String("color")) {
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(role, QColor(value));
            paletteChanged = true;
        } else if (key == QLatin1String("background-color")) {
            palette.setColor(control->backgroundRole(), QColor(value));
            control->setAutoFillBackground(true);
            paletteChanged = true;
        }
    }
    if (paletteChanged) control->setPalette(palette);
}

void applyAppearance(QWidget *root)
{
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    controls.prepend(root);
    for (QWidget *control : controls) {
        const QVariant appearance = control->property("appearance");
        if (appearance.isValid()) applyAppearance(control, appearance.toString());
    }
}
