// SPDX-License-Identifier: GPL-3.0-or-later
// What every system shares of the files the user asks for: the kinds of file offered, the
// request of a save, and reading a file named by its path.
#include "platform/userfiles.h"

#include <QFile>
#include <QFileInfo>

// Lists as Notepad and spreadsheets save them; any other file may be tried too.
QString wordListFileKinds() { return QStringLiteral("Списки слов (*.txt *.csv *.tsv);;Все файлы (*)"); }

SaveRequest wordListSave(const QString &suggestedName)
{
    return {QStringLiteral("Сохранить список слов"), suggestedName, wordListFileKinds()};
}

OpenedFile readUserFile(const QString &path, qsizetype limit)
{
    OpenedFile file{QFileInfo(path).fileName(), {}, {}};
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        file.error = input.errorString();
    else
        file.bytes = input.read(limit + 1);
    return file;
}
