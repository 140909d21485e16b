// SPDX-License-Identifier: GPL-3.0-or-later
// Every font family the windows name resolves to an installed font that covers Latin and
// Cyrillic and has a bold face.

#include "support/trainertest.h"

#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void namedFamiliesResolve_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("substitute");
        for (const FontSubstitute &f : fontSubstitutes())
            QTest::newRow(f.family) << QString::fromLatin1(f.family) << QString::fromLatin1(f.substitute);
    }

    void namedFamiliesResolve()
    {
        QFETCH(QString, family);
        QFETCH(QString, substitute);
        QVERIFY2(QFontDatabase::hasFamily(substitute), qPrintable(substitute + " is not installed"));
        const QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(substitute);
        QVERIFY(scripts.contains(QFontDatabase::Latin));
        QVERIFY(scripts.contains(QFontDatabase::Cyrillic));

        for (const bool bold : {false, true}) {
            QFont font(family);
            font.setPixelSize(24);
            font.setBold(bold);
            const QFontInfo resolved(font);
            // Where two foundries ship a family, Qt adds the foundry: "C059 [UKWN]".
            QCOMPARE(resolved.family().section(QStringLiteral(" ["), 0, 0), substitute);
            QCOMPARE(resolved.bold(), bold);
        }
        // A Russian caption in the named family is drawn with the substitute's own letters.
        const QFontMetrics metrics(QFont(family, 12));
        for (const QChar c : QStringLiteral("Лёгкий уровень Ready"))
            QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("%1 lacks %2").arg(substitute, c)));
    }
};

TRAINER_TEST_MAIN(FontsTest)
#include "test_fonts.moc"
