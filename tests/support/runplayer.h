// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a run of a test window as a pupil does, by clicks: each question answered right,
// or wrong first where the test says so, until the end display; a round of mistakes from
// there.

#include <QList>
#include <QStringList>

struct SpeechRecorder;
class TForm;

// The four ways to play a list: three levels and the dictation in the hard level's window.
enum class Kind { Easy, Normal, Hard, Dictation };

TForm *windowOf(Kind kind);
// The window's main button ("Начать", "Проверить", "Далее"/"Дальше").
const char *mainButtonOf(Kind kind);

// The question shown now, in the form the pupil sees it: the word with its three choices, or
// the line over the answer box with the word it asks for (a dictation: the word heard).
QString questionShown(Kind kind, const SpeechRecorder &said);

// Answers the question shown now, wrong first where `miss` says so, and has it judged until
// the window moves on (the normal level moves on after any answer).
void answer(Kind kind, bool miss);

// Plays questions until the end display, missing those whose place in the run is in `misses`;
// returns the questions asked, in order.
QStringList playToTheEnd(Kind kind, const QList<int> &misses, const SpeechRecorder &said);

// Plays a round started from the end display: its first question is shown at once.
QStringList playRound(Kind kind, const QList<int> &misses, const SpeechRecorder &said);
