// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files the user asks for: a text file opened through the system's file dialog (the
// browser's file picker in the browser) and a text saved through it (a download in the
// browser). The program touches no other file. What the systems share is in userfiles.cpp;
// the dialogs and drops are userfiles_desktop.cpp's (Linux, Windows) and userfiles_web.cpp's.

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

// What was opened: the file's name, and its bytes up to one past `limit` (so that a larger
// file shows as larger without being read whole); `error` says why it could not be read.
struct OpenedFile {
    QString name;
    QByteArray bytes;
    QString error;
};

// Asks the user for a text file and hands it to `opened`, at once on a desktop, later in
// the browser; nothing happens when the user cancels.
void openUserFile(QWidget *parent, qsizetype limit, std::function<void(const OpenedFile &)> opened);

// The file at `path`, read as openUserFile reads the one chosen.
OpenedFile readUserFile(const QString &path, qsizetype limit);

// A file dragged from the desktop (or, in the browser, onto the page) and dropped on
// `window` while it is shown is read as openUserFile reads the one chosen and handed to
// `dropped`; of several files, the first. Text dragged onto a text box still goes into it.
void acceptFileDrops(QWidget *window, qsizetype limit, std::function<void(const OpenedFile &)> dropped);

// The kinds of file the dialogs offer for a word list ("Name (*.ext);;...").
QString wordListFileKinds();

// What a save dialog asks for: its caption, the name it suggests and the kinds of file it
// offers ("Name (*.ext)", as Qt's dialogs take them).
struct SaveRequest {
    QString caption;
    QString suggestedName;
    QString filter;
};

// A word list's request, suggesting `suggestedName`.
SaveRequest wordListSave(const QString &suggestedName);

// What came of saving.
struct SaveResult {
    QString error;  // why saving failed; empty when it worked or the user cancelled
    QString name;   // the name of the file saved or handed to the browser; empty if cancelled
};

// Asks the user where to save `bytes` and saves them; in the browser, hands them to the
// browser's download under the suggested name.
SaveResult saveUserFile(QWidget *parent, const SaveRequest &request, const QByteArray &bytes);
