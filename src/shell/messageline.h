// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message line of the own-words window and of the windows of results: what went wrong in
// dark red, what was done in dark green, always as plain text, shown and announced.

class QLabel;
class QString;

enum class MessageKind { Problem, Notice };

void showMessageLine(QLabel *line, const QString &message, MessageKind kind);
