// SPDX-License-Identifier: GPL-3.0-or-later
// The link reader on any fragment, three ways from each input: the bytes as the fragment a
// crafted link carries; as the packed bytes inside a fragment (the size it claims, then the
// compressed text); and as a list's text packed into a link and read back.
#include "promises.h"

#include <QByteArray>

namespace {

// Reads a fragment, and the list in it.
OwnText readLink(const QString &fragment)
{
    const OwnText read = ownListFromFragment(fragment);
    checkText(read, QStringLiteral("Ссылка"));
    if (read.ok()) checkList(read.text, parseOwnList(read.text));
    return read;
}

// The text of a link read back from the link made of it: the same, unless the link would be
// too long to be read (a text that compresses badly), or the text holds what UTF-8 cannot
// carry (half of a surrogate pair) or what a link refuses (a zero).
void checkRoundTrip(const QString &text)
{
    const QString fragment = ownListFragment(text);
    if (fragment.size() > ownlist::maxFragmentLength || text.toUtf8().size() > ownlist::maxFileBytes) return;
    const OwnText back = readLink(fragment);
    if (ownlist::loneSurrogate(text) >= 0 || text.contains(QChar(0))) return;
    if (!back.ok()) broken(QStringLiteral("a link made of a text is refused: ") + back.error);
    if (back.text != text)
        broken(QStringLiteral("a link made of a text reads back otherwise ") + firstDifference(text, back.text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const OwnText crafted = readLink(fuzzText(data, size));
    if (crafted.ok()) checkRoundTrip(crafted.text);
    readLink(QStringLiteral("words=")
             + QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    checkRoundTrip(fuzzText(data, size));
    return 0;
}
