// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's list as the files on a teacher's computer hold it: Notepad's and Excel's text
// in UTF-8, UTF-16 («Юникод») or Windows-1251 («ANSI»), with any line ends; and the bytes
// a list is saved as, so that those programs open it again.

#include "ownlist.h"

#include <QByteArray>
#include <QString>

// The text of a file the user opened or dropped, its lines ended by "\n", or why it cannot
// be a list: larger than ownlist::maxFileBytes, binary, damaged, or a spreadsheet or a
// document, which is said by its kind with what to do instead. Messages start with
// «Файл «name»: ». Encodings: a byte order mark decides (UTF-8, UTF-16 LE or BE); without
// one, UTF-16 where the zero bytes plainly show it, then UTF-8 where every byte fits, and
// Windows-1251 for anything else.
OwnText ownFileText(const QByteArray &bytes, const QString &fileName);

// A list's text as it is saved: UTF-8 with a byte order mark and CR LF line ends, which
// Notepad since Windows 7 and Excel read with their Cyrillic and lines intact.
QByteArray ownFileBytes(const QString &text);
