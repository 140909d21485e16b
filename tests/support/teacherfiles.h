// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists as a teacher's computer writes them (tests/data/teacher-files, described in the
// README there): Notepad, Excel, LibreOffice Calc and Word in their encodings, separators
// and line ends, and a spreadsheet that is no list. Each either loads the same seven pairs
// or is refused.

#include <QList>
#include <QString>
#include <QStringList>

struct TeacherFile {
    QString name;       // the file in tests/data/teacher-files
    QStringList pairs;  // "english|russian" of each pair, in order; empty when refused
    QString message;    // a part of what the message line says, or empty for nothing
};

QList<TeacherFile> teacherFiles();

// The path of a file of tests/data/teacher-files.
QString teacherFilePath(const QString &name);

// Its bytes.
QByteArray teacherFileBytes(const QString &name);
