// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlistfile.h"

#include "wordbanks/blocktable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

struct Checker {
    const WordListBlock &block;
    const char *list;
    const QStringList &lines;
    QString error;

    QString where(int line) const
    {
        return QStringLiteral("block %1 (%2), list %3, line %4")
            .arg(block.number)
            .arg(block.name, QLatin1String(list))
            .arg(line);
    }

    // The value of a number line, or -1 after recording why it cannot be used.
    int number(int line)
    {
        if (line >= lines.size()) {
            error = where(line) + QStringLiteral(": the list ends before its end marker \"0\"");
            return -1;
        }
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        const QString &text = lines[line];
        if (!digits.match(text).hasMatch() || text.toInt() > 3) {
            error = where(line) + QStringLiteral(": \"%1\" is not a choice number 0, 1, 2 or 3").arg(text);
            return -1;
        }
        return text.toInt();
    }

    // Groups of five lines, the fifth the number of the right choice, "0" at the end.
    bool groupsOfFive()
    {
        for (int g = 0;; ++g) {
            const int n = number(5 * g + 4);
            if (n < 0) return false;
            if (n == 0) return true;
        }
    }

    // Block 1's easy list: pairs of groups, one of which is drawn at random, so both
    // groups of the pair that closes the list must carry the end marker.
    bool pairsOfGroups()
    {
        for (int p = 0;; ++p) {
            const int first = number(10 * p + 4);
            if (first < 0) return false;
            const int second = number(10 * p + 9);
            if (second < 0) return false;
            if ((first == 0) != (second == 0)) {
                error = where(first == 0 ? 10 * p + 9 : 10 * p + 4)
                        + QStringLiteral(": both groups of a pair must end the list together");
                return false;
            }
            if (first == 0) return true;
        }
    }

    // Pairs of lines, shuffled letters then the right word; a right word "0" ends the list.
    bool pairsOfLines()
    {
        for (int k = 1;; k += 2) {
            if (k >= lines.size()) {
                error = where(k) + QStringLiteral(": the list ends before its end marker \"0\"");
                return false;
            }
            if (lines[k] == QLatin1String("0")) return true;
        }
    }
};

QString readList(const QJsonObject &object, const char *name, const WordListBlock &block, QStringList &out)
{
    const QString prefix =
        QStringLiteral("block %1 (%2), list %3").arg(block.number).arg(block.name, QLatin1String(name));
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isArray()) return prefix + QStringLiteral(": missing, or not a list of lines");
    const QJsonArray array = value.toArray();
    for (int i = 0; i < array.size(); ++i) {
        if (!array[i].isString()) return prefix + QStringLiteral(", line %1: not a text in quotes").arg(i);
        const QString line = array[i].toString();
        if (line.isEmpty()) return prefix + QStringLiteral(", line %1: empty line").arg(i);
        out << line;
    }
    return {};
}

}  // namespace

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
        block.module = object.value(QLatin1String("module")).toInt();
        block.title = object.value(QLatin1String("title")).toString();
        if (expectedBankName(block.number).isEmpty()) {
            file.error = QStringLiteral("a block with the number %1: block numbers run from 1 to 15")
                             .arg(object.value(QLatin1String("block")).toVariant().toString());
            return file;
        }
        if (block.name != expectedBankName(block.number)) {
            file.error = QStringLiteral("block %1 must be named %2, not \"%3\"")
                             .arg(block.number)
                             .arg(expectedBankName(block.number), block.name);
            return file;
        }
        const BlockInfo &info = *blockInfo(block.number);
        if (block.module != info.module) {
            file.error = QStringLiteral("block %1 (%2) belongs to module %3, not %4 (the blocks are listed in "
                                        "src/wordbanks/blocktable.cpp)")
                             .arg(block.number)
                             .arg(block.name)
                             .arg(info.module)
                             .arg(block.module);
            return file;
        }
        if (block.title != QString::fromUtf8(info.title)) {
            file.error = QStringLiteral("block %1 (%2) has the title \"%3\", not \"%4\" (titles are set in "
                                        "src/wordbanks/blocktable.cpp)")
                             .arg(block.number)
                             .arg(block.name, QString::fromUtf8(info.title), block.title);
            return file;
        }
        if (byNumber[block.number - 1].number != 0) {
            file.error = QStringLiteral("block %1 (%2) is given twice").arg(block.number).arg(block.name);
            return file;
        }
        for (const QString &fault :
             {readList(object, "Legk", block, block.Legk), readList(object, "Norm", block, block.Norm),
              readList(object, "Slojn", block, block.Slojn)}) {
            if (!fault.isEmpty()) {
                file.error = fault;
                return file;
            }
        }
        byNumber[block.number - 1] = block;
    }
    for (int n = 1; n <= int(blockTable.size()); ++n) {
        const WordListBlock &block = byNumber[n - 1];
        if (block.number == 0) {
            file.error = QStringLiteral("block %1 (%2) is missing").arg(n).arg(expectedBankName(n));
            return file;
        }
        Checker easy{block, "Legk", block.Legk, {}};
        Checker normal{block, "Norm", block.Norm, {}};
        Checker hard{block, "Slojn", block.Slojn, {}};
        const bool easyOk = n == 1 ? easy.pairsOfGroups() : easy.groupsOfFive();
        if (!easyOk) {
            file.error = easy.error;
            return file;
        }
        if (!normal.groupsOfFive()) {
            file.error = normal.error;
            return file;
        }
        if (!hard.pairsOfLines()) {
            file.error = hard.error;
            return file;
        }
    }
    file.blocks = std::move(byNumber);
    return file;
}
