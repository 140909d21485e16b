// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1251, the «ANSI» code page of a Russian Windows: what Notepad before 2019 and
// Excel's CSV write there. Decoded by a table of our own, so that the desktop, the Windows
// program and the browser (Qt built without ICU has no such codec) read a file alike.

#include <QByteArrayView>
#include <QString>

// Every byte is one character. 0x98, which the code page leaves unassigned, becomes U+0098
// (as browsers read it), a control that the list's checks name.
QString fromWindows1251(QByteArrayView bytes);
