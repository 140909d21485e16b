// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacherfiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The seven pairs every list file holds; their Russian sides have ё, Ё, я, щ and a comma.
const QStringList sevenPairs = {QStringLiteral("hedgehog|ёжик"),      QStringLiteral("ice cream|мороженое"),
                                QStringLiteral("apple|яблоко"),       QStringLiteral("T-shirt|футболка, майка"),
                                QStringLiteral("it's windy|ветрено"), QStringLiteral("fir tree|Ёлка"),
                                QStringLiteral("pike|щука")};

}  // namespace

QList<TeacherFile> teacherFiles()
{
    return {
        {QStringLiteral("notepad-ansi.txt"), sevenPairs, QString()},
        {QStringLiteral("notepad-utf8-bom.txt"), sevenPairs, QString()},
        {QStringLiteral("notepad-unicode-big-endian.txt"), sevenPairs, QString()},
        {QStringLiteral("excel-unicode-text.txt"), sevenPairs, QString()},
        {QStringLiteral("excel-csv-ansi.csv"), sevenPairs, QString()},
        {QStringLiteral("excel-csv-utf8.csv"), sevenPairs, QString()},
        {QStringLiteral("calc-csv-commas.csv"), sevenPairs, QStringLiteral("Столбцы после второго пропущены")},
        {QStringLiteral("word-table.txt"), sevenPairs, QString()},
        {QStringLiteral("russian-first.txt"), sevenPairs,
         QStringLiteral("В строках 2, 3, 5, 6, 7 и 8 сначала стоит русское слово")},
        {QStringLiteral("words.xlsx"), {}, QStringLiteral("это таблица Excel, а не текст. Выделите в таблице")},
    };
}

// Made absolute for the system it runs on: under Wine the source tree's path, which starts
// with "/", gains its drive, as a file dialog wants it.
QString teacherFilePath(const QString &name)
{
    return QFileInfo(QStringLiteral(TEACHER_FILES) + QLatin1Char('/') + name).absoluteFilePath();
}

QByteArray teacherFileBytes(const QString &name)
{
    QFile file(teacherFilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
