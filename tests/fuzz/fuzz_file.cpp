// SPDX-License-Identifier: GPL-3.0-or-later
// The file reader on any bytes a teacher could open: its size, its kind, its encoding and
// line ends, then the list in it. A file read and saved again reads back the same.
#include "promises.h"
#include "wordbanks/ownfile.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The name matters only to say what a document or a spreadsheet is; text is read alike
    // under any name.
    static const QStringList names = {QStringLiteral("words.txt"), QStringLiteral("Слова.xlsx"),
                                      QStringLiteral("list.ODS"),  QStringLiteral("урок.docx"),
                                      QStringLiteral("a.odt"),     QStringLiteral("noextension")};
    const bool document = bytes.startsWith("PK") || bytes.startsWith("\xD0\xCF");
    for (const QString &name : document ? names : names.mid(0, 1)) {
        const OwnText read = ownFileText(bytes, name);
        checkText(read, QStringLiteral("Файл «%1»: ").arg(name));
        if (!read.ok()) continue;
        if (read.text.contains(u'\r')) broken(QStringLiteral("a line end other than LF kept"));
        checkList(read.text, parseOwnList(read.text));
        const QByteArray saved = ownFileBytes(read.text);
        if (saved.size() > ownlist::maxFileBytes) continue;
        const OwnText again = ownFileText(saved, name);
        if (again.text != read.text)
            broken(QStringLiteral("saved and opened again, the text reads otherwise ")
                   + firstDifference(read.text, again.text));
    }
    return 0;
}
