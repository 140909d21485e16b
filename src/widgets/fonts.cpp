// SPDX-License-Identifier: GPL-3.0-or-later
// The installed fonts that stand in for the Windows fonts the forms name.
#include "fonts.h"

#include "platform/page.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

const std::vector<FontSubstitute> &fontSubstitutes()
{
    static const std::vector<FontSubstitute> table = {
        {"Sitka Text", "PT Serif"},    // a sturdy text serif
        {"Candara", "PT Sans"},        // a humanist sans
        {"Calibri", "Carlito"},        // metric-compatible with Calibri
        {"Calibri Light", "Carlito"},  // the same stand-in for the light cut
        {"Century", "PT Serif"},       // a serif about as wide as Century at these sizes
        {"Arial", "Liberation Sans"},  // metric-compatible with Arial
        {"AR CARTER", "Comfortaa"},    // a rounded display face with Cyrillic
    };
    return table;
}

void installFontSubstitutes()
{
    // The stand-ins built into the program (the Windows build carries those that Windows
    // lacks, the web build all of them; see src/widgets/CMakeLists.txt), then the table: a
    // substitute is drawn only where the named family itself is missing. Their prefix is
    // the trainer's own: Qt's browser platform keeps fonts of its own under ":/fonts".
    QDirIterator builtIn(QStringLiteral(":/trainer-fonts"), QDir::Files);
    while (builtIn.hasNext()) QFontDatabase::addApplicationFont(builtIn.next());
    for (const FontSubstitute &f : fontSubstitutes())
        QFont::insertSubstitution(QLatin1String(f.family), QLatin1String(f.substitute));
    // The default and fallback fonts of Qt's browser platform, which the web build's Qt leaves
    // out (scripts/web-qt.sh): message boxes and tooltips draw in Arial's stand-in there.
    if (runsInPage()) {
        for (const char *family : {"Bitstream Vera Sans", "DejaVu Sans"})
            QFont::insertSubstitution(QLatin1String(family), QStringLiteral("Liberation Sans"));
    }
}

QString installedFamily(const QString &family)
{
    // Asking the font database is slow, and the windows name only a few families.
    static QHash<QString, QString> known;
    auto found = known.constFind(family);
    if (found != known.constEnd()) return *found;
    QString result = family;
    if (!QFontDatabase::hasFamily(family)) {
        for (const FontSubstitute &f : fontSubstitutes())
            if (family == QLatin1String(f.family)) result = QLatin1String(f.substitute);
    }
    known.insert(family, result);
    return result;
}
