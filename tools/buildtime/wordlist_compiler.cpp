// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: checks the word list file and writes it out as constant C++ tables.
// Usage: wordlist_compiler wordlists.json wordbank_data.cpp

#include "wordbanks/wordlistfile.h"

#include <QFile>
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

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: wordlist_compiler wordlists.json output.cpp\n");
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

    QFile result(QString::fromLocal8Bit(argv[2]));
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate) || result.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
