// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the word list file.
#include "wordlistfile.h"

#include "wordbanks/blocktable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A control character (tab, line break and the rest of C0, DEL, C1) in a line would break
// the tables made from it, and no list line needs one.
bool isControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

QString readList(const QJsonObject &object, Level list, WordListBlock &block)
{
    const QString name = QLatin1String(listName(list));
    const QJsonValue value = object.value(name);
    if (!value.isArray())
        return QStringLiteral("block %1 (%2), list %3: missing, or not a list of lines")
            .arg(block.number)
            .arg(block.name, name);
    const QJsonArray array = value.toArray();
    QStringList &out = block.lines(list);
    for (int i = 0; i < array.size(); ++i) {
        if (!array[i].isString()) return block.where(list, i) + QStringLiteral(": not a text in quotes");
        const QString line = array[i].toString();
        if (line.isEmpty()) return block.where(list, i) + QStringLiteral(": empty line");
        for (const QChar c : line)
            if (isControl(c))
                return block.where(list, i)
                       + QStringLiteral(": holds the control character U+%1; a line is plain text on one line")
                             .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        out << line;
    }
    return {};
}

}  // namespace

QString WordListBlock::where(Level list, int line) const
{
    return QStringLiteral("block %1 (%2), list %3, line %4")
        .arg(number)
        .arg(name, QLatin1String(listName(list)))
        .arg(line);
}

listlayout::Walk WordListBlock::walk(Level list) const
{
    const QStringList &all = lines(list);
    return listlayout::walkList(number, list, [&all](int k) -> std::optional<QString> {
        if (k < 0 || k >= all.size()) return std::nullopt;
        return all[k];
    });
}

QString expectedBankName(int blockNumber)
{
    const BlockInfo *info = blockInfo(blockNumber);
    return info ? QLatin1String(info->bank) : QString();
}

WordListFile parseWordLists(const QByteArray &json)
{
    WordListFile file;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int line = int(json.left(parseError.offset).count('\n')) + 1;
        file.error = QStringLiteral("not valid JSON at text line %1: %2").arg(line).arg(parseError.errorString());
        return file;
    }
    const QJsonArray blocks = document.object().value(QLatin1String("blocks")).toArray();
    std::vector<WordListBlock> byNumber(blockTable.size());
    for (const QJsonValue &entry : blocks) {
        const QJsonObject object = entry.toObject();
        WordListBlock block;
        block.number = object.value(QLatin1String("block")).toInt();
        block.name = object.value(QLatin1String("name")).toString();
        if (expectedBankName(block.number).isEmpty()) {
            file.error = QStringLiteral("a block with the number %1: block numbers run from 1 to %2")
                             .arg(object.value(QLatin1String("block")).toVariant().toString())
                             .arg(blockCount);
            return file;
        }
        if (block.name != expectedBankName(block.number)) {
            file.error = QStringLiteral("block %1 must be named %2, not \"%3\"")
                             .arg(block.number)
                             .arg(expectedBankName(block.number), block.name);
            return file;
        }
        if (byNumber[block.number - 1].number != 0) {
            file.error = QStringLiteral("block %1 (%2) is given twice").arg(block.number).arg(block.name);
            return file;
        }
        for (Level list : allLevels) {
            const QString fault = readList(object, list, block);
            if (!fault.isEmpty()) {
                file.error = fault;
                return file;
            }
        }
        byNumber[block.number - 1] = block;
    }
    for (int n = 1; n <= blockCount; ++n) {
        const WordListBlock &block = byNumber[n - 1];
        if (block.number == 0) {
            file.error = QStringLiteral("block %1 (%2) is missing").arg(n).arg(expectedBankName(n));
            return file;
        }
        for (Level list : allLevels) {
            const listlayout::Walk walk = block.walk(list);
            if (!walk.fault.isEmpty()) {
                file.error = block.where(list, walk.faultLine) + QStringLiteral(": ") + walk.fault;
                return file;
            }
        }
    }
    file.blocks = std::move(byNumber);
    return file;
}
