// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of a form, a font or a word list can break in any window: in every state a
// pupil meets, each shown control lies inside its window, no two shown controls that the
// pupil works overlap, and each caption fits its control with the fonts installed here.

#include "support/trainertest.h"

#include "app/windowset.h"
#include "practice/chosenblock.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "practice/normal.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "widgets/spacedlabel.h"
#include "wordbanks/blocktable.h"

#include <QRegularExpression>
#include <QStyleOptionButton>

namespace {

// Controls the pupil clicks, types into or moves the focus to.
bool isWorked(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w)) return true;
    const auto *edit = qobject_cast<const QLineEdit *>(w);
    return edit && !edit->isReadOnly();
}

QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Why a control's caption does not fit it with its font, or nothing when it fits.
QString captionFault(const QWidget *w)
{
    const QFontMetrics metrics = w->fontMetrics();
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // A caption broken into lines where the room is narrow: each line across, all of them down.
        const QStringList lines = button->text().split(u'\n');
        int widest = 0;
        for (const QString &line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
        const int height = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
        if (widest > room.width() || height > room.height())
            return QStringLiteral("\"%1\" is wider or taller than its button").arg(button->text());
    } else if (const auto *radio = qobject_cast<const QRadioButton *>(w)) {
        if (!radio->text().isEmpty()
            && (radio->width() < radio->sizeHint().width() || radio->height() < metrics.height()))
            return QStringLiteral("\"%1\" does not fit its answer").arg(radio->text());
    } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // Rich text lays itself out; a plain caption must fit across, line by line. Its line
        // height may run a pixel or two past a label drawn for the Windows font, and a pixel
        // of antialiasing at its end is no cut.
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) return {};
        // Lines below one another must all be inside the box, the last one's letters whole.
        if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) {
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // A label with its own line height: its letters, where it draws them.
            const auto *spaced = qobject_cast<const TSpacedLabel *>(label);
            const QRect lines = spaced && spaced->lineHeight() > 0
                                    ? spaced->inkRect()
                                    : metrics.boundingRect(label->contentsRect(), flags, label->text());
            if (!label->contentsRect().contains(lines))
                return QStringLiteral("\"%1\" is taller than its box (%2 px of lines in %3 px)")
                    .arg(label->text().simplified())
                    .arg(lines.height())
                    .arg(label->contentsRect().height());
        }
        if (label->wordWrap()) return {};
        for (const QString &line : label->text().split(QRegularExpression(QStringLiteral("\r?\n")))) {
            if (metrics.horizontalAdvance(line) > label->contentsRect().width() + 1)
                return QStringLiteral("\"%1\" is cut off").arg(line);
        }
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // A box the pupil types into scrolls; a box that shows a word must show all of it.
        if (edit->isReadOnly() && metrics.horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4)
            return QStringLiteral("\"%1\" is wider than its box").arg(edit->text());
    }
    return {};
}

// Every fault of the window as it is shown now; `state` names it in the messages.
QStringList layoutFaults(const QWidget *window, const QString &state)
{
    QStringList faults;
    QList<const QWidget *> shownControls;
    for (const QWidget *w : window->findChildren<QWidget *>())
        // Qt's own parts, and empty helpers that draw nothing, are no controls.
        if (w->isVisibleTo(window) && !w->objectName().startsWith(QLatin1String("qt_")) && !w->size().isEmpty())
            shownControls << w;
    for (const QWidget *w : shownControls) {
        const QString where = QStringLiteral("%1, %2: ").arg(state, w->objectName());
        if (!window->rect().contains(inWindow(w))) faults << where + QStringLiteral("reaches outside the window");
        if (const QString fault = captionFault(w); !fault.isEmpty()) faults << where + fault;
    }
    for (qsizetype i = 0; i < shownControls.size(); ++i) {
        for (qsizetype j = i + 1; j < shownControls.size(); ++j) {
            const QWidget *a = shownControls[i];
            const QWidget *b = shownControls[j];
            if (isWorked(a) && isWorked(b) && inWindow(a).intersects(inWindow(b)))
                faults << QStringLiteral("%1: %2 and %3 overlap").arg(state, a->objectName(), b->objectName());
        }
    }
    return faults;
}

#define VERIFY_LAYOUT(window, state)                                                                                   \
    do {                                                                                                               \
        const QStringList faults = layoutFaults(window, state);                                                        \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));                                        \
    } while (false)

QString blockName(int block) { return QStringLiteral("block %1").arg(block); }

}  // namespace

class LayoutTest : public TrainerTest {
    Q_OBJECT

private slots:
    void windowsAsTheyOpen()
    {
        for (const WindowEntry &entry : windowTable()) {
            TForm *w = entry.window();
            goTo(w);
            VERIFY_LAYOUT(w, QLatin1String(entry.instance));
        }
        for (quint8 module = 1; module <= 5; ++module) {
            goTo(Form3);
            unit6::MODULE = module;
            goTo(Form2);
            VERIFY_LAYOUT(Form2, QStringLiteral("Form2, module %1").arg(module));
        }
    }

    // Every question of every list, a wrong answer and then the right one, to the end.
    void easyRuns()
    {
        for (const BlockInfo &block : blockTable) {
            openLevel(Easy, block.number);
            easyRun(blockName(block.number));
        }
    }

    // Every question of every list, answered wrong and right in turn, and both verdicts on a
    // whole run.
    void normalRuns()
    {
        for (const BlockInfo &block : blockTable) {
            for (bool allRight : {true, false}) {
                openLevel(Norma, block.number);
                normalRun(blockName(block.number), allRight);
            }
        }
    }

    // Every word of every list, typed wrong (with the keyboard hint) and then right.
    void hardRuns()
    {
        for (const BlockInfo &block : blockTable) {
            openLevel(Hard, block.number);
            hardRun(blockName(block.number));
        }
    }

    // A teacher's list of the longest sides it takes, in wide letters: every level whole.
    void ownWordsAtTheirLongest()
    {
        goTo(Form3);
        click(Form3, "OwnWordsButton");
        VERIFY_LAYOUT(OwnWords, QStringLiteral("OwnWords"));
        OwnWords->WordsEdit->setPlainText(
            QStringLiteral("Wonderful woodwork and windows - Замечательные деревянные окна!\n"
                           "mother-in-law's birthday party - Широкоформатный шкаф-купе ШЖЩЮ\n"
                           "cat - кошка"));
        const QString own = QStringLiteral("own words");
        click(OwnWords, "EasyButton");
        easyRun(own);
        click(Easy, "Button2");
        click(OwnWords, "NormalButton");
        normalRun(own, false);
        click(Norma, "Button3");
        click(OwnWords, "HardButton");
        hardRun(own);
        click(Hard, "Button3");
        // A list refused: the message under the box.
        OwnWords->WordsEdit->setPlainText(
            QStringLiteral("Wonderful woodwork and windows Замечательные деревянные окна!"));
        click(OwnWords, "EasyButton");
        VERIFY_LAYOUT(OwnWords, QStringLiteral("OwnWords, a list refused"));
    }

private:
    void easyRun(const QString &name)
    {
        click(Easy, "Button1");
        while (Easy->Button1->isVisible()) {
            const QString state = name + QStringLiteral(", \"%1\"").arg(Easy->Edit1->text());
            VERIFY_LAYOUT(Easy, state);
            const int right = unit3::TOTV;
            click(Easy, qPrintable(QStringLiteral("RadioButton%1").arg(right % 3 + 1)));
            click(Easy, "Button1");
            VERIFY_LAYOUT(Easy, state + QStringLiteral(", wrong"));
            click(Easy, qPrintable(QStringLiteral("RadioButton%1").arg(right)));
            click(Easy, "Button1");
            VERIFY_LAYOUT(Easy, state + QStringLiteral(", right"));
            click(Easy, "Button1");
        }
        VERIFY_LAYOUT(Easy, name + QStringLiteral(", end"));
    }

    void normalRun(const QString &name, bool allRight)
    {
        click(Norma, "Button4");
        for (int question = 0; Norma->RadioButton1->isVisible(); ++question) {
            const QString state = name + QStringLiteral(", \"%1\"").arg(Norma->Edit1->text());
            VERIFY_LAYOUT(Norma, state);
            const bool right = allRight || question % 2 == 0;
            const int choice = right ? normal::TOTV : normal::TOTV % 3 + 1;
            click(Norma, qPrintable(QStringLiteral("RadioButton%1").arg(choice)));
            click(Norma, "Button4");
            VERIFY_LAYOUT(Norma, state + (right ? QStringLiteral(", right") : QStringLiteral(", wrong")));
            click(Norma, "Button4");
        }
        VERIFY_LAYOUT(Norma, name + (allRight ? QStringLiteral(", all right") : QString()));
    }

    void hardRun(const QString &name)
    {
        click(Hard, "Button1");
        while (Hard->Button1->isVisible() && Hard->Edit1->isVisible()) {
            const QString state = name + QStringLiteral(", \"%1\"").arg(Hard->Label1->text());
            VERIFY_LAYOUT(Hard, state);
            // Cyrillic, as the Russian layout delivers it: one key event per letter.
            for (const QChar letter : QStringLiteral("дом"))
                QTest::sendKeyEvent(QTest::Click, Hard->Edit1, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            click(Hard, "Button1");
            VERIFY_LAYOUT(Hard, state + QStringLiteral(", wrong, with the hint"));
            Hard->Edit1->clear();
            QTest::keyClicks(Hard->Edit1, unit4::TOTV);
            click(Hard, "Button1");
            VERIFY_LAYOUT(Hard, state + QStringLiteral(", right"));
            click(Hard, "Button1");
        }
        VERIFY_LAYOUT(Hard, name + QStringLiteral(", end"));
    }
};

TRAINER_TEST_MAIN(LayoutTest)
#include "test_layout.moc"
