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
           "#include \"wordbanks/blockforms.h\"\n\nnamespace {\n";
    for (const WordListBlock &b : file.blocks) {
        writeList(out, b.name + QStringLiteral("_Legk"), b.Legk);
        writeList(out, b.name + QStringLiteral("_Norm"), b.Norm);
        writeList(out, b.name + QStringLiteral("_Slojn"), b.Slojn);
    }
    out << "} // namespace\n\n";
    for (const WordListBlock &b : file.blocks) {
        out << "const TBlockForm " << b.name << "{\"" << b.name << "\", " << b.name << "_Legk, " << b.name << "_Norm, "
            << b.name << "_Slojn};\n";
    }
    out << "\nextern const TBlockForm *const blockFormsByNumber[" << file.blocks.size() << "];\n"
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
