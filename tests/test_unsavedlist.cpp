// SPDX-License-Identifier: GPL-3.0-or-later
// A list of one's own is never lost by a close: while the box holds text that was not
// opened, saved or let go, closing any window asks first, and each answer does what it says;
// otherwise the windows close at once. Ctrl+O and Ctrl+S open and save.

#include "support/ownwordsdriving.h"
#include "support/teacherfiles.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "shell/ownwords.h"
#include "widgets/form.h"
#include "widgets/programend.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {

using Preparation = std::function<void(const QString &folder)>;

const QString list = QStringLiteral("cat - кошка\ndog - собака\nice cream - мороженое\n");
// The list as the file holds it: as Notepad since Windows 7 and Excel read it.
const QByteArray listFile =
    "\xEF\xBB\xBF" + QStringLiteral("cat - кошка\r\ndog - собака\r\nice cream - мороженое\r\n").toUtf8();

void saveThroughTheButton(const QString &path)
{
    answerFileDialog(path);
    click(OwnWords, "SaveButton");
}

void dropFile(const QString &path)
{
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    dropOnTheBox(&file);
}

void takeFirstBlock()
{
    OwnWords->BlockBox->setCurrentIndex(0);
    click(OwnWords, "TakeBlockButton");
}

// Closes `window` from the event loop, as its title-bar button does, and returns the
// program's exit code: 0 once it ended, 42 where it is still running half a second after the
// close was handled (99 if the close never returned).
int closeAndRun(QWidget *window)
{
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(42); });
    QTimer::singleShot(0, window, [window, &stillRunning] {
        window->close();
        stillRunning.start(500);
    });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    fallback.start(20000);
    return QCoreApplication::exec();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(Preparation)

class TestUnsavedList : public TrainerTest {
    Q_OBJECT

private slots:
    // For each way a list comes into the box, or goes out of it to a file, the close of
    // the window asks or closes at once; asked, «Отмена» keeps the window and the list.
    void closeAsksOnlyWhileTheListIsUnsaved_data()
    {
        QTest::addColumn<Preparation>("prepare");
        QTest::addColumn<bool>("asks");
        const auto typed = [](const QString &) { typeInto(OwnWords->WordsEdit, list); };
        const auto saved = [](const QString &folder) {
            pasteList(list);
            saveThroughTheButton(folder + QStringLiteral("/слова.txt"));
        };
        const auto opened = [](const QString &) {
            answerFileDialog(teacherFilePath(QStringLiteral("notepad-ansi.txt")));
            click(OwnWords, "OpenButton");
        };
        const auto edited = [](const QString &) { typeInto(OwnWords->WordsEdit, QStringLiteral("x")); };
        const auto then = [](Preparation first, Preparation second) {
            return Preparation([first, second](const QString &folder) {
                first(folder);
                second(folder);
            });
        };
        QTest::newRow("empty box") << Preparation([](const QString &) {}) << false;
        QTest::newRow("typed") << Preparation(typed) << true;
        QTest::newRow("pasted") << Preparation([](const QString &) { pasteList(list); }) << true;
        QTest::newRow("text dropped") << Preparation([](const QString &) {
            QMimeData text;
            text.setText(list);
            dropOnTheBox(&text);
        }) << true;
        QTest::newRow("taken from the textbook") << Preparation([](const QString &) { takeFirstBlock(); }) << true;
        QTest::newRow("blanks only") << Preparation([](const QString &) { pasteList(QStringLiteral(" \n\t\n")); })
                                     << false;
        QTest::newRow("typed, then emptied") << then(typed, [](const QString &) {
            QTest::keyClick(OwnWords->WordsEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(OwnWords->WordsEdit, Qt::Key_Delete);
        }) << false;
        QTest::newRow("opened") << Preparation(opened) << false;
        QTest::newRow("a file dropped") << Preparation([](const QString &) {
            dropFile(teacherFilePath(QStringLiteral("russian-first.txt")));
        }) << false;
        QTest::newRow("opened, then edited") << then(opened, edited) << true;
        QTest::newRow("saved") << Preparation(saved) << false;
        QTest::newRow("saved, then edited") << then(saved, edited) << true;
        QTest::newRow("saved, edited, the edit undone") << then(then(saved, edited), [](const QString &) {
            QTest::keyClick(OwnWords->WordsEdit, Qt::Key_Z, Qt::ControlModifier);
        }) << false;
        QTest::newRow("saved, then the textbook's block taken")
            << then(saved, [](const QString &) { takeFirstBlock(); }) << true;
        QTest::newRow("typed, the save cancelled")
            << then(typed, [](const QString &) { saveThroughTheButton(QString()); }) << true;
        QTest::newRow("typed, a file that is no list refused") << then(typed, [](const QString &) {
            answerFileDialog(teacherFilePath(QStringLiteral("words.xlsx")));
            click(OwnWords, "OpenButton");
        }) << true;
    }

    void closeAsksOnlyWhileTheListIsUnsaved()
    {
        QFETCH(Preparation, prepare);
        QFETCH(bool, asks);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        openOwnWords();
        OwnWords->WordsEdit->setFocus();
        prepare(folder.path());
        const QString before = OwnWords->WordsEdit->toPlainText();
        QCOMPARE(OwnWords->hasUnsavedList(), asks);

        SaveQuestionAnswerer answerer(QStringLiteral("Отмена"));
        OwnWords->close();
        QCOMPARE(answerer.asked, asks ? 1 : 0);
        QCOMPARE(OwnWords->isVisible(), asks);
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), before);
        if (asks)
            QCOMPARE(answerer.question, QStringLiteral("Сохранить список слов перед выходом?\nСписок в окне «Свои "
                                                       "слова» не сохранён. Если не сохранить его, он пропадёт, "
                                                       "когда программа закроется."));
    }

    // Each answer of the question, from the own-words window and from a level of the list.
    void eachAnswerDoesWhatItSays_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("savedAs");  // typed into the save dialog; empty: cancelled
        QTest::addColumn<int>("exitCode");     // 0: ended; 42: still running
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("failure");
        for (const QString &window : {QStringLiteral("OwnWords"), QStringLiteral("Easy")}) {
            const QByteArray w = window.toLatin1();
            QTest::newRow(w + ": save") << window << "Сохранить…"
                                        << "слова.txt" << 0 << true << QString();
            QTest::newRow(w + ": save cancelled") << window << "Сохранить…" << QString() << 42 << false << QString();
            QTest::newRow(w + ": don't save") << window << "Не сохранять" << QString() << 0 << false << QString();
            QTest::newRow(w + ": cancel") << window << "Отмена" << QString() << 42 << false << QString();
            QTest::newRow(w + ": Escape") << window << "Escape" << QString() << 42 << false << QString();
        }
        QTest::newRow("save failed") << "OwnWords"
                                     << "Сохранить…"
                                     << "нет такой папки/слова.txt" << 42 << false
                                     << "Не удалось сохранить файл «слова.txt»";
    }

    void eachAnswerDoesWhatItSays()
    {
        QFETCH(QString, window);
        QFETCH(QString, answer);
        QFETCH(QString, savedAs);
        QFETCH(int, exitCode);
        QFETCH(bool, written);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = savedAs.isEmpty() ? QString() : folder.filePath(savedAs);
        openOwnWords();
        pasteList(list);
        if (window == QLatin1String("Easy")) {
            click(OwnWords, "EasyButton");
            QCOMPARE(shownWindow(), Easy);
        }
        TForm *closed = shownWindow();

        SaveQuestionAnswerer answerer(answer);
        if (answer == QStringLiteral("Сохранить…")) answerFileDialog(path);
        QCOMPARE(closeAndRun(closed), exitCode);
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("слова.txt"))), written);
        if (written) QCOMPARE(fileBytes(path), listFile);
        if (failure.isEmpty()) {
            QVERIFY(answerer.failures.isEmpty());
        } else {
            QCOMPARE(answerer.failures.size(), 1);
            QVERIFY2(answerer.failures.first().startsWith(failure), qPrintable(answerer.failures.first()));
        }
        if (exitCode == 42) {
            // Kept: the window as it was, with the list, which still asks.
            QCOMPARE(shownWindow(), closed);
            QCOMPARE(OwnWords->WordsEdit->toPlainText(), list);
            QVERIFY(OwnWords->hasUnsavedList());
        } else {
            QCOMPARE(shownWindow(), nullptr);
        }
    }

    // While the question is open, a second close (another Alt+F4) and the session's end ask
    // no second question and end nothing: the question shown decides.
    void noSecondQuestionWhileAsking()
    {
        openOwnWords();
        pasteList(list);
        int boxes = -1;
        bool sessionMayEnd = true;
        QTimer meanwhile;
        connect(&meanwhile, &QTimer::timeout, [&] {
            if (boxes >= 0 || !QApplication::activeModalWidget()) return;
            OwnWords->close();
            sessionMayEnd = mayEndSession(true);
            boxes = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("SaveBeforeEndBox")) ++boxes;
        });
        meanwhile.start(5);
        SaveQuestionAnswerer answerer(QStringLiteral("Отмена"));
        OwnWords->close();
        QCOMPARE(boxes, 1);
        QVERIFY(!sessionMayEnd);
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(shownWindow(), OwnWords);
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), list);
    }

    // The end of the desktop session asks the same; where the session manager lets nothing
    // be asked, the session ends.
    void sessionEndAsks()
    {
        openOwnWords();
        pasteList(list);
        {
            SaveQuestionAnswerer answerer(QStringLiteral("Отмена"));
            QVERIFY(!mayEndSession(true));
            QCOMPARE(answerer.asked, 1);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no question could be asked")));
        QVERIFY(mayEndSession(false));
        {
            SaveQuestionAnswerer answerer(QStringLiteral("Не сохранять"));
            QVERIFY(mayEndSession(true));
            QCOMPARE(answerer.asked, 1);
            // Let go: the close that ends the program then asks no more.
            QVERIFY(mayEndSession(true));
            QCOMPARE(answerer.asked, 1);
        }
    }

    // Ctrl+S saves and Ctrl+O opens, as in every editor; the buttons say so to screen readers.
    void ctrlSSavesAndCtrlOOpens()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("неделя.txt"));
        openOwnWords();
        // Keys reach the shortcuts of the window the window system made active.
        QVERIFY(QTest::qWaitForWindowActive(OwnWords));
        QVERIFY(OwnWords->OpenButton->accessibleDescription().contains(QStringLiteral("Ctrl+O")));
        QVERIFY(OwnWords->SaveButton->accessibleDescription().contains(QStringLiteral("Ctrl+S")));
        pasteList(list);
        answerFileDialog(path);
        QTest::keyClick(OwnWords->WordsEdit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fileBytes(path), listFile);
        QVERIFY(!OwnWords->hasUnsavedList());

        pasteList(QStringLiteral("bird - птица"));
        // A desktop makes the window active again once the dialog closed; offscreen has no
        // window manager to do it.
        OwnWords->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(OwnWords));
        answerFileDialog(path);
        QTest::keyClick(OwnWords->WordsEdit, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(OwnWords->WordsEdit->toPlainText(), list);
        QVERIFY(!OwnWords->hasUnsavedList());
    }
};

TRAINER_TEST_MAIN(TestUnsavedList)
#include "test_unsavedlist.moc"
