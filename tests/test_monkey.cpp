// SPDX-License-Identifier: GPL-3.0-or-later
// A random pupil: seeded, bounded random input to the real windows (clicks anywhere, keys,
// Latin and Cyrillic letters, pastes of any Unicode, queued clicks as a busy machine
// delivers them, input to a window just hidden, window moves, minimise and restore, close
// requests that start the program again), with the program's rules checked after every
// event. On a failure it prints the seed and the last events, to replay them:
//   MONKEY_SEED=<seed> MONKEY_EVENTS=<count> build-test/tests/test_monkey

#include "support/ownwordsdriving.h"
#include "support/trainertest.h"

#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "widgets/form.h"
#include "wordbanks/blockforms.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>

namespace {

const QStringList captions = {
    "Главная страница", "Выбор уровня", "Лёгкий уровень", "Средняя сложность",     "Сложный уровень",    "О проекте",
    "Выбор модуля",     "Свои слова",   "Диктант",        "Результат для учителя", "Результаты учеников"};

// The fallback serves for a variable that is unset, is not a number or does not fit an int. A seed
// above 2147483647 therefore cannot be chosen this way.
int numberFromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Every random choice is drawn from the one generator, and many draws depend on what the window
// shows at that moment. A new draw, a changed bound or another order of draws gives an old seed a
// different run, so seeds noted earlier no longer replay the same events.
class Monkey {
public:
    explicit Monkey(quint32 seed) : m_random(seed) {}

    QStringList reports;  // error reports met

    // One random event; returns what it did.
    QString step()
    {
        TForm *w = shownWindow();
        // There is nothing to act on here, and brokenRule() reports the same state right after
        // this event.
        if (!w) return QStringLiteral("(no window shown)");
        // The limits below are running totals out of 100, so each weight is the difference from
        // the limit before it. Clicks anywhere take 0 to 24, which is 25%, keys take 50 to 64,
        // which is 15%, and closing takes 97 to 99, which is 3%. To change one weight, move the
        // later limits too.
        const int kind = int(m_random.bounded(100));
        if (kind < 25) return clickAnywhere(w);
        if (kind < 50) return clickButton(w);
        if (kind < 65) return pressKey(w);
        if (kind < 70) return paste(w);
        if (kind < 80) return answerRight(w);
        if (kind < 85) return queuedClicks(w);
        if (kind < 89) return inputToHiddenWindow(w);
        if (kind < 92) return moveWindow(w);
        if (kind < 95) return minimiseAndRestore(w);
        if (kind < 97) return bringBackHiddenWindow(w);
        return closeWindow(w);
    }

    // The program's rules; an empty text when all hold.
    QString brokenRule() const
    {
        TForm *w = shownWindow();
        // Has to come first, as the checks below use w.
        if (!w) return QStringLiteral("not exactly one window is shown");
        if (!captions.contains(w->windowTitle())) return QStringLiteral("unknown caption %1").arg(w->windowTitle());
        if (!reports.isEmpty()) return QStringLiteral("error report: %1").arg(reports.join(QStringLiteral("; ")));
        if (!m_closeFault.isEmpty()) return m_closeFault;
        // 0 to 15 are allowed, and besides them just the two special values that stand for a list
        // of one's own.
        if ((unit2::I < 0 || unit2::I > 15) && unit2::I != ownWordsBlock && unit2::I != ownDictationBlock)
            return QStringLiteral("I = %1").arg(unit2::I);
        // MODULE is unsigned, so there is no lower bound to check.
        if (unit6::MODULE > 5) return QStringLiteral("MODULE = %1").arg(unit6::MODULE);
        // 0 is allowed along with the three choices; answerRight() takes it as no choice to make.
        for (qint32 number : {unit3::TOTV, unit3::OTV, normal::TOTV, normal::OTV})
            if (number < 0 || number > 3) return QStringLiteral("a choice number out of 0..3: %1").arg(number);
        // Leaving the normal test resets J at once and A at the next showing.
        if (w == Norma && (normal::A < 0 || normal::A > normal::J))
            return QStringLiteral("normal A = %1, J = %2").arg(normal::A).arg(normal::J);
        // Checked whichever window is shown, so text that grew too long in Hard is found even
        // after leaving it. paste() offers up to 63 characters more than the field takes.
        if (Hard->Edit1->text().size() > Hard->Edit1->maxLength()) return QStringLiteral("answer beyond its bound");
        return {};
    }

private:
    QRandomGenerator m_random;
    // Once set it is not cleared, and brokenRule() hands it on after the same event.
    QString m_closeFault;  // a close that asked wrongly, or lost what it kept

    QList<QAbstractButton *> buttonsOf(const TForm *w) const
    {
        QList<QAbstractButton *> found;
        // isVisible() is false for a button on a hidden parent too, so what is found can really be
        // clicked at this moment. The list may be empty, and callers test for that before they
        // draw an index, since a bound of 0 leaves nothing to pick.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled()) found << b;
        return found;
    }

    QString clickAnywhere(TForm *w)
    {
        // bounded() excludes its upper limit, so the last point possible is (width - 1, height -
        // 1), still inside the window.
        const QPoint at(int(m_random.bounded(w->width())), int(m_random.bounded(w->height())));
        QWidget *target = w->childAt(at);
        // childAt() gives null where no child lies, and the click then goes to the window itself.
        if (!target) target = w;
        // The click takes a position in the target's own coordinates. A point (120, 80) in the
        // window is (20, 30) for a child whose corner stands at (100, 50).
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w, at));
        return QStringLiteral("click at (%1, %2) on %3").arg(at.x()).arg(at.y()).arg(target->objectName());
    }

    QString clickButton(TForm *w)
    {
        const QList<QAbstractButton *> buttons = buttonsOf(w);
        if (buttons.isEmpty()) return QStringLiteral("no button to click");
        QAbstractButton *b = buttons[int(m_random.bounded(int(buttons.size())))];
        // The button itself, not the first of its name: a dialog's buttons have no name.
        click(b);
        return QStringLiteral("click %1 of %2").arg(b->objectName(), w->objectName());
    }

    QString pressKey(TForm *w)
    {
        QWidget *target = QApplication::focusWidget();
        // The focus may be nowhere or in another window, such as a dialog; the key then goes to
        // the form, so that it acts on the window named in step().
        if (!target || target->window() != w) target = w;
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        static const Key keys[] = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Space, Qt::NoModifier, "space"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
        };
        // The two extra numbers stand for the letters. With 17 keys in the table the draw is 0 to
        // 18: 0 to 16 pick a key, 17 a Latin letter and 18 a Cyrillic one. A key added to the
        // table needs no change here.
        const int pick = int(m_random.bounded(int(std::size(keys)) + 2));
        if (pick < int(std::size(keys))) {
            QTest::keyClick(target, keys[pick].key, keys[pick].modifiers);
            return QStringLiteral("key %1 to %2").arg(QLatin1String(keys[pick].name), target->objectName());
        }
        // A letter: Latin as QTest types it, Cyrillic as a keyboard layout delivers it.
        if (pick == int(std::size(keys))) {
            const char letter = char('a' + m_random.bounded(26));
            QTest::keyClick(target, letter);
            return QStringLiteral("letter %1 to %2").arg(QLatin1Char(letter)).arg(target->objectName());
        }
        // 0x0430 and the 31 code points after it are the small letters а to я. The letter ё lies
        // outside that range and comes from randomText() instead.
        const QString letter(QChar(char16_t(0x0430 + m_random.bounded(32))));
        // A keyClick() with a char takes Latin-1 only, so the Cyrillic letter is sent as the text
        // of an event with an unknown key.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, letter, Qt::NoModifier);
        return QStringLiteral("letter %1 to %2").arg(letter, target->objectName());
    }

    // Random text of any script: Latin, Cyrillic, emoji (surrogate pairs), combining marks,
    // right-to-left letters, blanks and control characters.
    QString randomText(int length)
    {
        static const char16_t singles[] = {u' ', u'\t', u'\u00A0', u'\u200B', u'\u200F', u'\u0301', u'\u0007', u'ё'};
        QString text;
        // Counts UTF-16 units, not characters. An emoji adds two at once, so the text may end one
        // unit longer than asked: at 9 of 10 units an emoji makes it 11.
        while (text.size() < length) {
            switch (m_random.bounded(6)) {
            case 0: text += QChar(char16_t('a' + m_random.bounded(26))); break;
            case 1: text += QChar(char16_t(0x0410 + m_random.bounded(64))); break;
            case 2:
                text += QString::fromUcs4(std::u32string(1, char32_t(0x1F600 + m_random.bounded(80))).data(), 1);
                break;
            case 3: text += QChar(singles[m_random.bounded(int(std::size(singles)))]); break;
            case 4: text += QChar(char16_t(0x05D0 + m_random.bounded(27))); break;
            default: text += QChar(char16_t(0x4E00 + m_random.bounded(500))); break;
            }
        }
        return text;
    }

    QString paste(TForm *w)
    {
        // The length runs from 0 to maxLength() + 63, so empty pastes, fitting ones and ones
        // beyond the field's limit all occur.
        const int length = int(m_random.bounded(Hard->Edit1->maxLength() + 64));
        QGuiApplication::clipboard()->setText(randomText(length));
        QWidget *target = QApplication::focusWidget();
        // The answer field is preferred over the focus, so that pastes made while it is visible do
        // reach it.
        if (w == Hard && Hard->Edit1->isVisible()) target = Hard->Edit1;
        if (!target || target->window() != w) target = w;
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste of %1 characters to %2").arg(length).arg(target->objectName());
    }

    // What a pupil who knows the word does, so that runs reach their ends.
    QString answerRight(TForm *w)
    {
        if (w == Hard && Hard->Edit1->isVisible()) {
            Hard->Edit1->setFocus();
            // Selecting all and deleting clears what earlier events left in the field; otherwise
            // the word would be typed into the middle of that.
            QTest::keyClick(Hard->Edit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Hard->Edit1, Qt::Key_Delete);
            QTest::keyClicks(Hard->Edit1, unit4::TOTV);
            return QStringLiteral("type \"%1\"").arg(unit4::TOTV);
        }
        // In other windows the number is 0, which fails the range test below and ends in a click
        // on some button.
        const qint32 right = w == Easy ? unit3::TOTV : w == Norma ? normal::TOTV : 0;
        const char *radios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
        // The numbers count from 1 and the array from 0: a right answer of 2 clicks radios[1],
        // "RadioButton2". The button must also be shown, because the number may still hold a value
        // while the choices are hidden.
        if (right >= 1 && right <= 3 && shown(w, radios[right - 1])) {
            click(w, radios[right - 1]);
            return QStringLiteral("choose %1").arg(right);
        }
        return clickButton(w);
    }

    QString queuedClicks(TForm *w)
    {
        const QList<QAbstractButton *> buttons = buttonsOf(w);
        if (buttons.isEmpty()) return QStringLiteral("no button to click");
        QAbstractButton *first = buttons[int(m_random.bounded(int(buttons.size())))];
        // Both buttons are chosen before either click is handled, so the second click may arrive
        // at a button that the first has just hidden or disabled. The same button can be drawn
        // twice, which makes a double press.
        QAbstractButton *second = buttons[int(m_random.bounded(int(buttons.size())))];
        // The names are read before the events run, so the log tells what was clicked whatever the
        // clicks do.
        const QString names = first->objectName() + QStringLiteral(", ") + second->objectName();
        postClick(first);
        postClick(second);
        QCoreApplication::processEvents();
        return QStringLiteral("queued clicks %1 of %2").arg(names, w->objectName());
    }

    QString inputToHiddenWindow(TForm *w)
    {
        QList<TForm *> hidden = visibleWindows();
        hidden.removeOne(w);
        TForm *h = hidden[int(m_random.bounded(int(hidden.size())))];
        const QList<QAbstractButton *> buttons = h->findChildren<QAbstractButton *>();
        if (buttons.isEmpty()) return QStringLiteral("hidden window without buttons");
        QAbstractButton *b = buttons[int(m_random.bounded(int(buttons.size())))];
        if (m_random.bounded(2))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::keyClick(b, Qt::Key_Space);
        return QStringLiteral("input to %1 of hidden %2").arg(b->objectName(), h->objectName());
    }

    QString moveWindow(TForm *w)
    {
        // Each coordinate runs from -100 to 299, so the window may also stand partly beyond the
        // left or top edge of the screen.
        const QPoint to(int(m_random.bounded(400)) - 100, int(m_random.bounded(400)) - 100);
        w->move(to);
        return QStringLiteral("move %1 to (%2, %3)").arg(w->objectName()).arg(to.x()).arg(to.y());
    }

    QString minimiseAndRestore(TForm *w)
    {
        w->setWindowState(Qt::WindowMinimized);
        w->setWindowState(Qt::WindowNoState);
        return QStringLiteral("minimise and restore %1").arg(w->objectName());
    }

    // A window manager showing a window the program has hidden.
    QString bringBackHiddenWindow(TForm *w)
    {
        QList<TForm *> hidden = visibleWindows();
        hidden.removeOne(w);
        TForm *h = hidden[int(m_random.bounded(int(hidden.size())))];
        // windowHandle() is null as long as the widget has no native window, and then there is
        // nothing to expose.
        if (QWindow *native = h->windowHandle()) {
            QExposeEvent exposed(QRegion(h->rect()));
            QCoreApplication::sendEvent(native, &exposed);
        }
        QCoreApplication::processEvents();
        return QStringLiteral("window manager brings back hidden %1").arg(h->objectName());
    }

    // A close request ends the program, which then starts again; with a list of one's own
    // not saved, it asks first, and an answer that keeps the list keeps the window.
    QString closeWindow(TForm *w)
    {
        const QString name = w->objectName();
        static const QString answers[] = {QStringLiteral("Отмена"), QStringLiteral("Escape"),
                                          QStringLiteral("Не сохранять")};
        // Drawn even when there is nothing to ask about, so the number of draws here does not
        // depend on the list. Two of the three answers keep the list.
        const QString answer = answers[m_random.bounded(int(std::size(answers)))];
        const bool unsaved = OwnWords->hasUnsavedList();
        // Taken before the close, to compare with what is left after an answer that keeps the
        // list.
        const QString list = OwnWords->WordsEdit->toPlainText();
        // Has to exist before close(), since a question asked during the close is answered and
        // counted by the time close() returns.
        SaveQuestionAnswerer answerer(answer);
        w->close();
        // The question must come exactly once with an unsaved list and not at all without one.
        if (answerer.asked != (unsaved ? 1 : 0))
            m_closeFault = QStringLiteral("close %1 asked %2 times, the list unsaved: %3")
                               .arg(name)
                               .arg(answerer.asked)
                               .arg(unsaved);
        if (unsaved && answer != QStringLiteral("Не сохранять")) {
            if (shownWindow() != w || OwnWords->WordsEdit->toPlainText() != list)
                m_closeFault = QStringLiteral("close %1, «%2»: the window or the list was not kept").arg(name, answer);
            return QStringLiteral("close %1, the list unsaved: «%2» keeps it").arg(name, answer);
        }
        // Looked up before startProgram(), so the log line tells what the close did and not what
        // the restart shows.
        const bool ended = !shownWindow();
        startProgram();
        return ended ? QStringLiteral("close %1; the program starts again").arg(name)
                     : QStringLiteral("close %1 left a window shown").arg(name);
    }
};

}  // namespace

class MonkeyTest : public TrainerTest {
    Q_OBJECT

private slots:
    void randomPupil_data()
    {
        QTest::addColumn<quint32>("seed");
        const int chosen = numberFromEnvironment("MONKEY_SEED", -1);
        // 0 is a seed like any other; only a negative number means that none was chosen, and the
        // three fixed seeds are used.
        if (chosen >= 0) {
            QTest::addRow("seed %d", chosen) << quint32(chosen);
            return;
        }
        for (quint32 seed : {1u, 2u, 3u}) QTest::addRow("seed %u", seed) << seed;
    }

    void randomPupil()
    {
        QFETCH(quint32, seed);
        // A count of 0 or less plays no events at all.
        const int events = numberFromEnvironment("MONKEY_EVENTS", 3000);
        Monkey monkey(seed);
        // The asker notes the message and lets the program go on, so brokenRule() fails the run
        // after this very event, with the seed and the log.
        ErrorReport::setAsker([&monkey](const QString &message) {
            monkey.reports << message;
            return ErrorReport::Choice::GoOn;
        });
        // A file dialog that a click opened is cancelled, as a pupil closes what they did not want.
        QTimer cancelDialogs;
        QObject::connect(&cancelDialogs, &QTimer::timeout, [] {
            // The question before the end is the monkey's own to answer (closeWindow()).
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() != QLatin1String("SaveBeforeEndBox")) dialog->reject();
        });
        // Has to run before the first event. A modal dialog holds up the click that opened it, but
        // its own event loop still serves this timer, which closes it so that step() can return.
        cancelDialogs.start(10);
        QStringList last;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < events; ++n) {
            last << monkey.step();
            // Keeps the 25 latest events, the one that broke a rule among them.
            if (last.size() > 25) last.removeFirst();
            // The event number in the message counts from 0, so to replay a failure after event 41
            // MONKEY_EVENTS must be at least 42.
            const QString broken = monkey.brokenRule();
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 after event %2 of seed %3; the last events:\n  %4")
                                     .arg(broken)
                                     .arg(n)
                                     .arg(seed)
                                     .arg(last.join(QStringLiteral("\n  ")))));
        }
        qInfo("seed %u: %d events, no rule broken, %lld ms", seed, events, clock.elapsed());
        failOnErrorReports();
    }
};

TRAINER_TEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
