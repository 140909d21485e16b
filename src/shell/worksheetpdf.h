// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet as a PDF document of A4 pages to print: a header with the list's title, lines
// for the pupil's name and the date, a picture and, where the list has a link, the link as a
// QR code; the four exercises, each with the windows' instruction; and the answers on a page
// of their own, which the teacher keeps. Every text is drawn as text in fonts the trainer
// carries (embedded), so that a search or a screen reader finds each word; what the list
// holds is drawn as plain text only.

#include <QByteArray>
#include <QString>

struct Worksheet;

struct WorksheetPdf {
    QByteArray bytes;
    int pages = 0;           // in all, the answers' pages included
    bool hasQrCode = false;  // false where there is no link or it is too long for a QR code
};

// The document; `link` is the address that opens the same list in the trainer, or empty.
WorksheetPdf worksheetPdf(const Worksheet &sheet, const QString &link);

// The name the save dialog suggests for the sheet: its title, with the characters no file
// name may hold left out.
QString worksheetFileName(const Worksheet &sheet);
