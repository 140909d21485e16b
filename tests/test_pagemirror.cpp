// SPDX-License-Identifier: GPL-3.0-or-later
// The page's copy of the shown window, which screen readers read in the browser: what it
// holds of each window, what it announces and in which order, and that a screen reader's
// "click" on a copy acts on the real control.

#include "support/speechrecorder.h"
#include "support/trainertest.h"

#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/ownwords.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "widgets/pagemirror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// What the page was handed, as the page reads it.
struct Page {
    QList<QJsonObject> descriptions;
    QStringList said;

    QJsonObject last() const { return descriptions.isEmpty() ? QJsonObject() : descriptions.last(); }

    QJsonObject control(const QString &name) const
    {
        for (const QJsonValue &control : last()[QStringLiteral("controls")].toArray())
            if (control[QStringLiteral("name")].toString() == name) return control.toObject();
        QTest::qFail(qPrintable(QStringLiteral("no copy named «%1»").arg(name)), __FILE__, __LINE__);
        return {};
    }

    int id(const QString &name) const { return control(name)[QStringLiteral("id")].toInt(); }
    int focus() const { return last()[QStringLiteral("focus")].toInt(); }
};

}  // namespace

class PageMirrorTest : public TrainerTest {
    Q_OBJECT

    Page page;
    std::unique_ptr<PageMirror> mirror;

    // Lets queued work run (the copy is made once control is back in the event loop).
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    void activate(const QString &name)
    {
        QVERIFY2(mirror->activate(page.id(name)), qPrintable(name));
        settle();
    }

    // A mirror from here on, as the program makes it in a page, with the main page shown.
    void watch()
    {
        page = Page();
        mirror = std::make_unique<PageMirror>([this](const QByteArray &json) {
            const QJsonObject description = QJsonDocument::fromJson(json).object();
            page.descriptions << description;
            for (const QJsonValue &line : description[QStringLiteral("say")].toArray()) page.said << line.toString();
        });
        settle();
        mirror->refreshNow();
    }

private slots:
    void cleanup() { mirror.reset(); }

    // The main page: its caption, its buttons by name, its picture, and the focus.
    void mainPageIsCopied()
    {
        watch();
        QCOMPARE(page.last()[QStringLiteral("window")].toString(), QStringLiteral("Главная страница"));
        QCOMPARE(page.control(QStringLiteral("START"))[QStringLiteral("role")].toString(), QStringLiteral("button"));
        QCOMPARE(page.control(QStringLiteral("О проекте"))[QStringLiteral("role")].toString(),
                 QStringLiteral("button"));
        QCOMPARE(page.control(QStringLiteral("Весёлые дети"))[QStringLiteral("role")].toString(),
                 QStringLiteral("img"));
        QVERIFY(QApplication::focusWidget());
        auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(page.focus(), page.id(focused->text()));
    }

    // An easy run through the copy alone: the question is announced before anything else
    // and the focus is on the first answer; each answer tells its place and letters; a
    // wrong and then the right answer, chosen by "clicks" on the copies, are announced in turn.
    void easyRunThroughTheCopy()
    {
        watch();
        openLevel(Easy, 5);
        settle();
        QCOMPARE(page.last()[QStringLiteral("window")].toString(), Easy->windowTitle());
        page.said.clear();
        activate(QStringLiteral("Начать"));
        QCOMPARE(page.said.value(0), QStringLiteral("Слово с пропущенными буквами: ") + Easy->Edit1->text());
        const QString right = Easy->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(unit3::TOTV))->text();
        const QString wrong =
            Easy->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(unit3::TOTV % 3 + 1))->text();
        QCOMPARE(page.focus(), page.id(Easy->RadioButton1->text()));
        const QJsonObject answer = page.control(right);
        QCOMPARE(answer[QStringLiteral("role")].toString(), QStringLiteral("radio"));
        QVERIFY2(answer[QStringLiteral("description")].toString().startsWith(
                     QStringLiteral("%1 из 3, буквы: ").arg(unit3::TOTV)),
                 qPrintable(answer[QStringLiteral("description")].toString()));

        activate(wrong);
        QCOMPARE(page.control(wrong)[QStringLiteral("checked")].toBool(), true);
        activate(QStringLiteral("Проверить"));
        activate(right);
        activate(QStringLiteral("Проверить"));
        QCOMPARE(page.said.mid(1),
                 QStringList({QStringLiteral("Неправильный ответ! Попробуй ещё раз!"), QStringLiteral("Молодец!")}));
        QVERIFY(Easy->Label1->isVisible());
        QCOMPARE(Easy->Label1->text(), QStringLiteral("Молодец!"));
    }

    // The own-words window's list of blocks is copied as a list box with its choice; a
    // dictation's question reaches the page's log only once its word has been said.
    void dictationThroughTheCopy()
    {
        SpeechRecorder recorder;
        watch();
        goTo(OwnWords);
        settle();
        const QString blocks = QStringLiteral("Слова из учебника");
        QCOMPARE(page.control(blocks)[QStringLiteral("role")].toString(), QStringLiteral("combobox"));
        OwnWords->BlockBox->setCurrentIndex(0);
        activate(QStringLiteral("Взять слова из учебника"));
        QCOMPARE(page.control(blocks)[QStringLiteral("value")].toString(), QStringLiteral("Module 1, My Home!"));
        activate(QStringLiteral("Диктант, свои слова"));
        QCOMPARE(page.last()[QStringLiteral("window")].toString(), QStringLiteral("Диктант"));
        page.said.clear();
        activate(QStringLiteral("Начать"));
        QCOMPARE(recorder.words, QStringList({QStringLiteral("tree house")}));
        const QString question = QStringLiteral("Перевод: домик на дереве");
        QVERIFY(!page.said.contains(question));
        QTRY_VERIFY_WITH_TIMEOUT(page.said.contains(question), 4000);
    }

    // Return held down on «Проверить» repeats the same verdict: it is said once. Another wrong
    // answer chosen after it is said again.
    void heldKeySaysAVerdictOnce()
    {
        watch();
        openLevel(Easy, 5);
        click(Easy, "Button1");
        const QString wrong = QStringLiteral("Неправильный ответ! Попробуй ещё раз!");
        click(Easy, qPrintable(QStringLiteral("RadioButton%1").arg(unit3::TOTV % 3 + 1)));
        click(Easy, "Button1");
        for (int i = 0; i < 3; ++i) QTest::keyClick(Easy->Button1, Qt::Key_Return);
        settle();
        QCOMPARE(page.said.count(wrong), 1);
        click(Easy, qPrintable(QStringLiteral("RadioButton%1").arg((unit3::TOTV + 1) % 3 + 1)));
        click(Easy, "Button1");
        settle();
        QCOMPARE(page.said.count(wrong), 2);
    }

    // Four Cyrillic letters typed in one burst bring the keyboard hint, said once when the
    // typing pauses (a screen reader's echo of the next letter would cut it off); the answer
    // box's copy holds what was typed.
    void keyboardHintIsAnnouncedOnceTypingPauses()
    {
        watch();
        openLevel(Hard, 1);
        click(Hard, "Button1");
        settle();
        page.said.clear();
        const auto hints = [this] { return page.said.filter(QStringLiteral("Подсказка")).size(); };
        for (const QChar letter : QStringLiteral("сршф")) {
            QTest::sendKeyEvent(QTest::Click, Hard->Edit1, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            settle();
        }
        QVERIFY(Hard->LayoutHint->isVisible());
        QCOMPARE(hints(), 0);
        QTRY_COMPARE(hints(), 1);
        QTest::qWait(400);
        QCOMPARE(hints(), 1);
        QCOMPARE(page.control(QStringLiteral("Впиши слово"))[QStringLiteral("value")].toString(),
                 QStringLiteral("сршф"));
        QCOMPARE(page.focus(), page.id(QStringLiteral("Впиши слово")));
    }

    // The page's ids are checked: an unknown id, and a control of a window no longer shown,
    // do nothing.
    void activationOnlyReachesShownControls()
    {
        watch();
        const int start = page.id(QStringLiteral("START"));
        QVERIFY(!mirror->activate(0));
        QVERIFY(!mirror->activate(-7));
        QVERIFY(!mirror->activate(start + 100000));
        activate(QStringLiteral("О проекте"));
        QVERIFY(fAbout->isVisible());
        QVERIFY(!mirror->activate(start));
        settle();
        QVERIFY(fAbout->isVisible());
        QVERIFY(!Form1->isVisible());
    }
};

TRAINER_TEST_MAIN(PageMirrorTest)
#include "test_pagemirror.moc"
