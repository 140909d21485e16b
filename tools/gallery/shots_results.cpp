// SPDX-License-Identifier: GPL-3.0-or-later
// The results of a teacher's list: a dictation's end display with its offer of the result,
// the pupil's result window with a name typed, and the teacher's table of two pupils' links
// pasted among a chat's lines, with the class's hard words and the list made of them; «Свои
// слова» once a level of its list was played.

#include "gallery.h"

#include "support/runplayer.h"
#include "support/speechrecorder.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/classresults.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "shell/resultforteacher.h"

namespace {

const QString weekList = QStringLiteral("# Неделя 5\ncat - кошка\nfootball - футбол\nice cream - мороженое\nrabbit - "
                                        "кролик\nbutterfly - бабочка");

// A fresh program with the week's list played at `button`'s level, missing `misses`, its end
// display shot as `endShot`; the pupil's link with `name`, the pupil's windows shot where
// `pupilShots` says so.
QString playedLink(const char *button, Kind kind, const QList<int> &misses, const QString &name, Gallery &gallery,
                   const QString &endShot, bool pupilShots)
{
    SpeechRecorder said;
    startProgram();
    goTo(Form3);
    Form3->OwnWordsButton->click();
    OwnWords->WordsEdit->setPlainText(weekList);
    OwnWords->findChild<QPushButton *>(QLatin1String(button))->click();
    playToTheEnd(kind, misses, said);
    gallery.shoot(windowOf(kind), endShot);
    windowOf(kind)->findChild<QPushButton *>(QStringLiteral("ResultButton"))->click();
    ResultForTeacher->NameEdit->setText(name);
    const QString link = ResultForTeacher->link();
    if (pupilShots) {
        gallery.shoot(ResultForTeacher, QStringLiteral("results-pupil"));
        // Back in «Свои слова», which offers the result too once a level was played.
        ResultForTeacher->BackButton->click();
        gallery.shoot(OwnWords, QStringLiteral("results-ownwords-played"));
        // From the result again, as the next program starts: the list there is not saved, and
        // a start over a shown list would ask about it.
        OwnWords->ResultButton->click();
    }
    return link;
}

}  // namespace

void shootResults(Gallery &gallery)
{
    const QString masha = playedLink("DictationButton", Kind::Dictation, {1, 3}, QStringLiteral("Маша Иванова"),
                                     gallery, QStringLiteral("results-end-offer"), true);
    const QString petya = playedLink("EasyButton", Kind::Easy, {1}, QStringLiteral("Петя Смирнов"), gallery,
                                     QStringLiteral("results-easy-offer"), false);
    const QString olya = playedLink("NormalButton", Kind::Normal, {}, QStringLiteral("Оля Кузнецова"), gallery,
                                    QStringLiteral("results-normal-offer"), false);

    startProgram();
    goTo(Form3);
    Form3->OwnWordsButton->click();
    OwnWords->ClassResultsButton->click();
    ClassResults->PasteEdit->setPlainText(QStringLiteral("Маша Иванова: готово! %1\nПетя: %2\nОля: %3\nПетя: "
                                                         "спасибо!")
                                              .arg(masha, petya, olya));
    gallery.shoot(ClassResults, QStringLiteral("results-paste"));
    ClassResults->AddButton->click();
    gallery.shoot(ClassResults, QStringLiteral("results-table"));
    ClassResults->RepeatButton->click();
    gallery.shoot(OwnWords, QStringLiteral("results-repeat"));
}
