// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's own word list: one pair a line, the English word or short phrase and its
// Russian meaning, as a teacher types it, pastes it from a spreadsheet, opens it from a
// file or follows it in a link. Everything here is untrusted input: it is bounded, checked
// line by line, and refused with a message in Russian that names the line and the fault.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace ownlist {

inline constexpr int maxPairs = 100;
inline constexpr int maxSideLength = 30;              // characters on either side of a pair
inline constexpr qsizetype maxFileBytes = 64 * 1024;  // a file, and the text a link unpacks to
inline constexpr qsizetype maxFragmentLength = 16 * 1024;
inline constexpr qsizetype maxTitleLength = 80;  // characters of a list's title kept

// Where a text holds half of a character beyond the basic plane without its other half (text
// cut inside such a character, or pasted from a program that broke it), or -1.
qsizetype loneSurrogate(QStringView text);

}  // namespace ownlist

struct OwnPair {
    QString english;  // Latin letters with single spaces, apostrophes and hyphens between them
    QString russian;  // as written, blanks at either end dropped
    int line = 0;     // where it stands in the text, counted from 1
};

struct OwnList {
    std::vector<OwnPair> pairs;  // in the order of the text
    QString error;               // why the list cannot be used; empty when it can
    int errorLine = 0;           // the line the error names, counted from 1; 0 for the whole list
    QString note;                // what was read otherwise than written (columns left out, sides
                                 // swapped), said once; empty when nothing was
    QString title;               // the first comment line without its "#" (cut to maxTitleLength,
                                 // an ellipsis marking the cut); empty when there is none
    bool ok() const { return error.isEmpty(); }
};

// Reads the pairs of a list. A pair's sides are separated by a tab (two spreadsheet
// columns); or else by ";" or " - ", " – ", " — ", whichever comes first; or else by ","
// (a spreadsheet's CSV). Between columns (tab, ";", ",") a field may be quoted as
// spreadsheets quote it ("a; b", "" for a quote inside), and columns after the second are
// left out. The side written in Latin letters is the English one, whichever comes first. A
// first line that only names the columns ("English;Russian", "Слово<tab>Перевод") is skipped, as
// are blank lines and lines that start with "#", the first of which titles the list. The
// first faulty line stops the read: its error begins "Строка N: ". A text with no pair at all
// is refused as well.
OwnList parseOwnList(const QString &text);

// The text of a file or an unpacked link, or why it cannot be used.
struct OwnText {
    QString text;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// A link's fragment that carries a list's text ("words=" and the text, compressed, in
// base64url), and the text back from such a fragment (with or without its "#"). A fragment
// that was damaged or cut short is refused, never half read.
QString ownListFragment(const QString &text);
OwnText ownListFromFragment(const QString &fragment);
// Whether a fragment (without its "#") is meant to carry a list, readable or not.
bool carriesOwnList(const QString &fragment);
