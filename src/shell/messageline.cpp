// SPDX-License-Identifier: GPL-3.0-or-later
// The message line's colours, text and announcement.
#include "shell/messageline.h"

#include "widgets/accessibility.h"
#include "widgets/form.h"

#include <QLabel>

void showMessageLine(QLabel *line, const QString &message, MessageKind kind)
{
    // The form's colours first: a message shown before its window (from a link the page was
    // opened with) would otherwise take the form's colour when the window is first shown.
    if (auto *form = qobject_cast<TForm *>(line->window())) form->designNow();
    QPalette palette = line->palette();
    // Dark red as the verdicts, or dark green.
    palette.setColor(QPalette::WindowText,
                     kind == MessageKind::Problem ? QColor(0xB7, 0x2F, 0x1C) : QColor(0x2E, 0x7D, 0x32));
    line->setPalette(palette);
    // Plain text always: a list's words, a pupil's name are never read as markup.
    line->setTextFormat(Qt::PlainText);
    line->setText(message);
    line->show();
    announce(line);
}
