// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: checks the word list file and writes it out as constant C++ tables, and, when
// asked, the block table with every block's lists as JSON for the tools that are no C++
// (the AT-SPI walk).
// Usage: wordlist_compiler wordlists.json wordbank_data.cpp [blocks.json]

#include "wordbanks/blocktable.h"
#include "wordbanks/wordlistfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>

namespace {

QString cppLiteral(const QString &line)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : line) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

void writeList(QTextStream &out, const QString &name, const QStringList &lines)
{
    out << "const char *const " << name << "[] = {\n";
    for (const QString &line : lines) out << "    " << cppLiteral(line) << ",\n";
    out << "};\n";
}

// Every block of the block table, in its order: number, bank, module, title and lists.
QByteArray blocksJson(const WordListFile &file)
{
    QJsonArray blocks;
    for (const WordListBlock &b : file.blocks) {
        const BlockInfo *info = blockInfo(b.number);
        QJsonObject block{{QStringLiteral("block"), b.number},
                          {QStringLiteral("name"), b.name},
                          {QStringLiteral("module"), info->module},
                          {QStringLiteral("title"), QString::fromUtf8(info->title)}};
        for (const ListField<QStringList> &field : listFields<QStringList>)
            block.insert(QLatin1String(field.name), QJsonArray::fromStringList(b.*field.member));
        blocks.append(block);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("blocks"), blocks}}).toJson(QJsonDocument::Indented);
}

bool writeFile(const char *path, const QByteArray &contents)
{
    QFile out(QString::fromLocal8Bit(path));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(contents) == contents.size()) return true;
    std::fprintf(stderr, "%s: cannot be written\n", path);
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: wordlist_compiler wordlists.json output.cpp [blocks.json]\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const WordListFile file = parseWordLists(in.readAll());
    if (!file.error.isEmpty()) {
        std::fprintf(stderr, "%s: error: %s\n", argv[1], qPrintable(file.error));
        return 1;
    }

    QString text;
    QTextStream out(&text);
    out << "// Generated from wordlists.json by wordlist_compiler; edit the JSON file instead.\n"
           "#include \"wordbanks/blockforms.h\"\n#include \"wordbanks/blocktable.h\"\n\nnamespace {\n";
    for (const WordListBlock &b : file.blocks)
        for (const ListField<QStringList> &field : listFields<QStringList>)
            writeList(out, b.name + QLatin1Char('_') + QLatin1String(field.name), b.*field.member);
    out << "} // namespace\n\n";
    // The lists by their member names, so that the compiler holds each to its member.
    for (const WordListBlock &b : file.blocks) {
        out << "const TBlockForm " << b.name << "{{";
        for (const ListField<QStringList> &field : listFields<QStringList>)
            out << (field.level == allLevels.front() ? "" : ", ") << "." << field.name << " = " << b.name << "_"
                << field.name;
        out << "}, \"" << b.name << "\"};\n";
    }
    // Declared with the block table's count: a file with another count does not compile.
    out << "\nextern const TBlockForm *const blockFormsByNumber[blockCount];\n"
        << "const TBlockForm *const blockFormsByNumber[] = {";
    for (const WordListBlock &b : file.blocks) out << "&" << b.name << ", ";
    out << "};\n";
    out.flush();

    if (!writeFile(argv[2], text.toUtf8())) return 1;
    if (argc == 4 && !writeFile(argv[3], blocksJson(file))) return 1;
    return 0;
}
