// SPDX-License-Identifier: GPL-3.0-or-later
// A run of a test window played by clicks.
#include "support/runplayer.h"

#include "support/speechrecorder.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/hard.h"
#include "practice/normal.h"

#include <QTest>

namespace {

void choose(TForm *window, int number) { click(window, qPrintable(QStringLiteral("RadioButton%1").arg(number))); }

}  // namespace

TForm *windowOf(Kind kind)
{
    switch (kind) {
    case Kind::Easy: return Easy;
    case Kind::Normal: return Norma;
    default: return Hard;
    }
}

const char *mainButtonOf(Kind kind) { return kind == Kind::Normal ? "Button4" : "Button1"; }

// The question shown now, in the form the pupil sees it: the word with its three choices, or
// the line over the answer box with the word it asks for (a dictation: the word heard).
QString questionShown(Kind kind, const SpeechRecorder &said)
{
    switch (kind) {
    case Kind::Easy:
        return QStringList{Easy->Edit1->text(), Easy->RadioButton1->text(), Easy->RadioButton2->text(),
                           Easy->RadioButton3->text()}
            .join(u'|');
    case Kind::Normal:
        return QStringList{Norma->Edit1->text(), Norma->RadioButton1->text(), Norma->RadioButton2->text(),
                           Norma->RadioButton3->text()}
            .join(u'|');
    case Kind::Hard: return Hard->Label1->text() + u'|' + unit4::TOTV;
    case Kind::Dictation: return Hard->Label1->text() + u'|' + (said.words.isEmpty() ? QString() : said.words.last());
    }
    return {};
}

// Answers the question shown now, wrong first where `miss` says so, and has it judged until
// the window moves on (the normal level moves on after any answer).
void answer(Kind kind, bool miss)
{
    TForm *w = windowOf(kind);
    switch (kind) {
    case Kind::Easy:
        if (miss) {
            choose(w, unit3::TOTV % 3 + 1);
            click(w, "Button1");
            QCOMPARE(Easy->color(), QColor(0xFF, 0x86, 0x80));
        }
        choose(w, unit3::TOTV);
        click(w, "Button1");
        break;
    case Kind::Normal:
        choose(w, miss ? normal::TOTV % 3 + 1 : normal::TOTV);
        click(w, "Button4");
        break;
    default:
        if (miss) {
            Hard->Edit1->setText(unit4::TOTV + QStringLiteral("x"));
            click(w, "Button1");
            QVERIFY(Hard->Label2->isVisible());
        }
        Hard->Edit1->setText(unit4::TOTV);
        click(w, "Button1");
        break;
    }
    QCOMPARE(caption(w, mainButtonOf(kind)), kind == Kind::Easy || kind == Kind::Normal ? "Далее" : "Дальше");
}

// Plays questions until the end display, missing those whose place in the run is in `misses`;
// returns the questions asked, in order.
QStringList playToTheEnd(Kind kind, const QList<int> &misses, const SpeechRecorder &said)
{
    TForm *w = windowOf(kind);
    QStringList asked;
    for (int q = 0; q < 50; ++q) {
        click(w, mainButtonOf(kind));
        if (!shown(w, mainButtonOf(kind))) return asked;
        asked << questionShown(kind, said);
        answer(kind, misses.contains(q));
        if (QTest::currentTestFailed()) return asked;
    }
    QTest::qFail("the run does not end", __FILE__, __LINE__);
    return asked;
}

// Plays a round started from the end display: its first question is shown at once.
QStringList playRound(Kind kind, const QList<int> &misses, const SpeechRecorder &said)
{
    TForm *w = windowOf(kind);
    click(w, "MistakesButton");
    if (QTest::currentTestFailed()) return {};
    QStringList asked{questionShown(kind, said)};
    answer(kind, misses.contains(0));
    const QList<int> later = [&] {
        QList<int> rest;
        for (int m : misses)
            if (m > 0) rest << m - 1;
        return rest;
    }();
    return asked + playToTheEnd(kind, later, said);
}
