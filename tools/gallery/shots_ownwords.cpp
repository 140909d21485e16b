// SPDX-License-Identifier: GPL-3.0-or-later
// The own-words window: empty with its example, with a list, with a list it refuses, lists
// opened from files a teacher has (a Windows-1251 one, one written Russian first with its
// note) and a spreadsheet refused, a block of the course taken into the box, a question of
// each level made from the list, and a dictation: a question, a wrong and a right answer, its
// end with the word missed offered again, and that word's round;
// a worksheet saved, and the link's view with its QR code; the question a close asks while
// the list is not saved.

#include "gallery.h"

#include "support/sheetlists.h"
#include "support/teacherfiles.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/hard.h"
#include "practice/normal.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <cstdio>

namespace {

// The question a close asks while the list is not saved, over the window as it opens there
// (with a line for the frame a desktop draws), answered «Отмена».
void shootQuestionBeforeEnd(Gallery &gallery)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&gallery] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("SaveBeforeEndBox")) return;
        QPixmap shot = OwnWords->grab();
        QPainter painter(&shot);
        const QPoint at = box->geometry().topLeft() - OwnWords->geometry().topLeft();
        painter.drawPixmap(at, box->grab());
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawRect(QRect(at, box->size()).adjusted(0, 0, -1, -1));
        painter.end();
        const QString path = gallery.folder().filePath(QStringLiteral("windows/ownwords-save-before-end.png"));
        shot.save(path);
        std::printf("%s\n", qPrintable(path));
        for (QAbstractButton *button : box->buttons())
            if (button->text() == QStringLiteral("Отмена")) button->click();
    });
    poll.start(10);
    OwnWords->close();
}

}  // namespace

void shootOwnWords(Gallery &gallery)
{
    // The test windows as a fresh start has them, whatever the shots before left in them.
    startProgram();
    goTo(Form3);
    Form3->OwnWordsButton->click();
    gallery.shoot(OwnWords, QStringLiteral("ownwords-empty"));

    OwnWords->WordsEdit->setPlainText(QStringLiteral("# Неделя 5\ncat - кошка\nfootball - футбол\nice cream - "
                                                     "мороженое\nкролик - заяц\nbutterfly - бабочка"));
    OwnWords->EasyButton->click();
    gallery.shoot(OwnWords, QStringLiteral("ownwords-refused"));

    // Half of an emoji, as a broken clipboard on Windows can paste it: shown, named, refused.
    OwnWords->WordsEdit->setPlainText(QStringLiteral("# Неделя 5\ncat - кошка\nsmile - улыбка ") + QChar(0xD83D));
    OwnWords->EasyButton->click();
    gallery.shoot(OwnWords, QStringLiteral("ownwords-refused-broken-character"));

    // Opened through «Открыть…» and its dialog, as a teacher opens them.
    for (const auto &[file, shot] : {std::pair{"notepad-ansi.txt", "ownwords-file-windows-1251"},
                                     std::pair{"russian-first.txt", "ownwords-file-russian-first"},
                                     std::pair{"words.xlsx", "ownwords-file-xlsx"}}) {
        answerFileDialog(teacherFilePath(QString::fromUtf8(file)));
        OwnWords->OpenButton->click();
        gallery.shoot(OwnWords, QString::fromUtf8(shot));
    }

    OwnWords->WordsEdit->setPlainText(QStringLiteral("# Неделя 5\ncat - кошка\nfootball - футбол\nice cream - "
                                                     "мороженое\nrabbit - кролик\nbutterfly - бабочка"));
    gallery.shoot(OwnWords, QStringLiteral("ownwords-list"));
    shootQuestionBeforeEnd(gallery);

    // The draws are random, so these three show one run's questions, not fixed ones.
    OwnWords->EasyButton->click();
    Easy->Button1->click();
    gallery.shoot(Easy, QStringLiteral("ownwords-easy-question"));
    Easy->Button2->click();
    OwnWords->NormalButton->click();
    Norma->Button4->click();
    gallery.shoot(Norma, QStringLiteral("ownwords-normal-question"));
    Norma->Button3->click();
    OwnWords->HardButton->click();
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("ownwords-hard-question"));
    Hard->Button3->click();

    // Module 1's first block taken over the list, its worksheet saved (worksheets/), then
    // played as a dictation.
    OwnWords->BlockBox->setCurrentIndex(0);
    OwnWords->TakeBlockButton->click();
    gallery.shoot(OwnWords, QStringLiteral("ownwords-textbook-block"));
    gallery.folder().mkpath(QStringLiteral("worksheets"));
    answerFileDialog(gallery.folder().filePath(QStringLiteral("worksheets/module1-block1.pdf")));
    OwnWords->WorksheetButton->click();
    gallery.shoot(OwnWords, QStringLiteral("ownwords-worksheet-saved"));
    // A teacher's week of twenty words, and forty words of the course.
    for (const auto &[list, file] :
         {std::pair{teachersTwentyPairs(), "week12"}, std::pair{fortyTextbookPairs(), "forty"}}) {
        OwnWords->WordsEdit->setPlainText(list);
        answerFileDialog(gallery.folder().filePath(QStringLiteral("worksheets/%1.pdf").arg(QLatin1String(file))));
        OwnWords->WorksheetButton->click();
    }
    OwnWords->BlockBox->setCurrentIndex(0);
    OwnWords->TakeBlockButton->click();
    // The link's view as the browser shows it (here with no page address before its "#").
    OwnWords->LinkButtonClick();
    gallery.shoot(OwnWords, QStringLiteral("ownwords-link-view"));
    OwnWords->CloseLinkButtonClick();
    OwnWords->DictationButton->click();
    gallery.shoot(Hard, QStringLiteral("dictation-ready"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("dictation-question"));
    Hard->Edit1->setText(QStringLiteral("tree hause"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("dictation-wrong"));
    Hard->Edit1->setText(QStringLiteral("tree house"));
    Hard->Button1->click();
    gallery.shoot(Hard, QStringLiteral("dictation-right"));
    while (Hard->Button1->isVisible()) {
        if (Hard->Button1->text() == QStringLiteral("Проверить")) Hard->Edit1->setText(unit4::TOTV);
        Hard->Button1->click();
    }
    gallery.shoot(Hard, QStringLiteral("dictation-end-mistakes"));
    Hard->MistakesButton->click();
    gallery.shoot(Hard, QStringLiteral("dictation-mistakes-round"));
    Hard->Button3->click();
}
