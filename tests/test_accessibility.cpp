// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds (names of windows, pictures, questions, answers and buttons,
// the announcement of a verdict), the focus frame's contrast, and where windows open on
// screens of every size.

#include "support/trainertest.h"
#include "support/wordlistfacts.h"

#include "practice/normal.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "shell/about.h"
#include "shell/mainpage.h"
#include "shell/levelchooser.h"
#include "shell/modulechooser.h"
#include "widgets/colors.h"
#include "widgets/focusring.h"
#include "widgets/form.h"
#include "widgets/picture.h"
#include "wordbanks/blockforms.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

namespace {

QAccessibleInterface *accessible(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

QString nameOf(QWidget *w) { return accessible(w)->text(QAccessible::Name); }

// Events that reach screen readers, recorded by the test instead.
QList<QPair<QObject *, QAccessible::Event>> &events()
{
    static QList<QPair<QObject *, QAccessible::Event>> seen;
    return seen;
}

void record(QAccessibleEvent *event) { events().append({event->object(), event->type()}); }

// Qt passes accessibility events on only while an assistive technology listens, as the
// AT-SPI bridge does when a screen reader connects; the test plays that part.
void listen(bool on)
{
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(on);
}

bool announced(QObject *label)
{
    for (const auto &[object, type] : events())
        if (object == label && type == QAccessible::Alert) return true;
    return false;
}

// WCAG contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

}  // namespace

class AccessibilityTest : public TrainerTest {
    Q_OBJECT

private slots:
    void windowsAreNamedFrames()
    {
        for (TForm *w : visibleWindows()) {
            QCOMPARE(accessible(w)->role(), QAccessible::Window);
            QCOMPARE(nameOf(w), w->windowTitle());
        }
    }

    // Every picture is a graphic with a short description, in Russian.
    void picturesAreDescribed()
    {
        int pictures = 0;
        for (TForm *w : visibleWindows()) {
            for (TPicture *picture : w->findChildren<TPicture *>()) {
                QCOMPARE(accessible(picture)->role(), QAccessible::Graphic);
                const QString name = nameOf(picture);
                QVERIFY2(name.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))),
                         qPrintable(picture->objectName() + QStringLiteral(" of ") + w->objectName()));
                ++pictures;
            }
        }
        QVERIFY(pictures >= 23);
    }

    // The questions, the answer box and the answers have names; a question's text is read too.
    void questionsAndAnswersAreNamed()
    {
        openLevel(Easy, 2);
        QVERIFY(!nameOf(Easy->RadioButton1).isEmpty());  // before the first question
        click(Easy, "Button1");
        QCOMPARE(nameOf(Easy->Edit1), QStringLiteral("Слово с пропущенными буквами"));
        QCOMPARE(accessible(Easy->Edit1)->text(QAccessible::Value), blockForm(2)->Legk[0]);
        QCOMPARE(nameOf(Easy->RadioButton2), blockForm(2)->Legk[2]);

        openLevel(Norma, 3);
        click(Norma, "Button4");
        QCOMPARE(nameOf(Norma->Edit1), QStringLiteral("Русское слово"));
        QCOMPARE(accessible(Norma->Edit1)->text(QAccessible::Value), blockForm(3)->Norm[0]);
        QCOMPARE(nameOf(Norma->RadioButton1), blockForm(3)->Norm[1]);

        openLevel(Hard, 9);
        click(Hard, "Button1");
        QCOMPARE(nameOf(Hard->Edit1), QStringLiteral("Впиши слово"));
        QCOMPARE(nameOf(Hard->Label1), hardPairs(9)[0][0]);
        QCOMPARE(accessible(Hard->Label1)->text(QAccessible::Description), QStringLiteral("Буквы слова вперемешку"));
    }

    // Each level button names its level and its block.
    void levelButtonsNameTheirBlock()
    {
        for (const BlockInfo &b : blockTable) {
            for (Level level : {Level::Easy, Level::Normal, Level::Hard}) {
                auto *button = control<QPushButton>(Form2, levelButton(b.number, level).constData());
                QCOMPARE(nameOf(button), button->text() + QStringLiteral(", ") + QString::fromUtf8(b.title).trimmed());
            }
        }
        QCOMPARE(nameOf(control<QPushButton>(Form2, "Button20")), QStringLiteral("Лёгкий уровень, My Home!"));
    }

    // A verdict that appears is announced to a screen reader.
    void verdictsAreAnnounced_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("right");
        for (const char *level : {"Easy", "Norma", "Hard"}) {
            QTest::addRow("%s, right", level) << QString::fromLatin1(level) << true;
            QTest::addRow("%s, wrong", level) << QString::fromLatin1(level) << false;
        }
    }

    void verdictsAreAnnounced()
    {
        QFETCH(QString, level);
        QFETCH(bool, right);
        listen(true);
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(record);
        events().clear();
        TForm *w = window(level);
        openLevel(w, 5);
        QLabel *verdict = nullptr;
        if (w == Hard) {
            click(Hard, "Button1");
            Hard->Edit1->setText(right ? unit4::TOTV : QStringLiteral("x"));
            click(Hard, "Button1");
            verdict = right ? Hard->Label5 : Hard->Label2;
        } else {
            const char *main = w == Easy ? "Button1" : "Button4";
            click(w, main);
            const int number = w == Easy ? unit3::TOTV : normal::TOTV;
            const char *radios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
            click(w, radios[(right ? number : number % 3 + 1) - 1]);
            click(w, main);
            verdict = control<QLabel>(w, "Label1");
        }
        QAccessible::installUpdateHandler(before);
        listen(false);
        QVERIFY(verdict->isVisible());
        QVERIFY2(announced(verdict), qPrintable(verdict->text()));
    }

    // The keyboard hint is announced when it appears, and reads well on every colour of the
    // hard level's window.
    void keyboardHintIsAnnouncedAndReadable()
    {
        listen(true);
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(record);
        events().clear();
        openLevel(Hard, 1);
        click(Hard, "Button1");
        Hard->Edit1->setText(QStringLiteral("ифдд"));
        QAccessible::installUpdateHandler(before);
        listen(false);
        QVERIFY(Hard->LayoutHint->isVisible());
        QVERIFY(announced(Hard->LayoutHint));
        const QColor text = Hard->LayoutHint->palette().color(QPalette::WindowText);
        for (const QColor &window : {QColor("#FFE280"), QColor("#FC7070"), QColor("#94FA72")})
            QVERIFY2(contrast(text, window) >= 4.5, qPrintable(window.name()));
    }

    // The focus frame is wide and dark enough to stand out on every window colour.
    void focusFrameStandsOut()
    {
        QVERIFY(focusRingWidth() >= 2);
        const QColor colours[] = {
            clYellow,          QColor("#FDFCC1"), clInfoBk(),        QColor("#FDDBEE"), QColor("#DDF3FF"),
            QColor("#CAFFC6"), QColor("#A7BDFE"), QColor("#E0BEEB"), QColor("#E1FFDD"), QColor("#FFEAFE"),
            QColor("#EAF3FF"), QColor("#D9E3FF"), QColor("#FDE8FF"), QColor("#FFFF80"), QColor("#80FF99"),
            QColor("#FF8680"), QColor("#F4DD95"), QColor("#B7CEFF"), QColor("#FFE280"), QColor("#94FA72"),
            QColor("#FC7070"),
        };
        for (const QColor &c : colours) QVERIFY2(contrast(focusRingColour(), c) >= 3.0, qPrintable(c.name()));
    }

    // A window that fits the screen opens centred; a larger one keeps its title bar and its
    // top-left corner on the screen.
    void windowsOpenOnTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        for (const QSize s : {QSize(1920, 1080), QSize(1366, 768), QSize(1024, 600), QSize(800, 600)})
            QTest::addRow("%dx%d", s.width(), s.height()) << s;
    }

    void windowsOpenOnTheScreen()
    {
        QFETCH(QSize, screen);
        // A task bar of 40 pixels at the bottom, and a frame of 8 pixels with a 30-pixel title bar.
        const QRect area(0, 0, screen.width(), screen.height() - 40);
        for (TForm *w : visibleWindows()) {
            const QSize outer = w->size() + QSize(16, 38);
            const QPoint at = placeOnScreen(area, outer);
            QVERIFY(area.contains(at));
            for (int axis = 0; axis < 2; ++axis) {
                const int room = axis ? area.height() : area.width();
                const int size = axis ? outer.height() : outer.width();
                const int pos = axis ? at.y() : at.x();
                if (size <= room)
                    QVERIFY(qAbs(pos - (room - size) / 2) <= 1);
                else
                    QCOMPARE(pos, 0);
            }
        }
    }

    // On the test screen (800 x 800) the block and level chooser (930 wide) opens at the left
    // edge, with its top on the screen.
    void aWideWindowOpensAtTheLeftEdge()
    {
        unit6::MODULE = 1;
        goTo(Form3);
        click(Form3, "Button2");
        QCOMPARE(shownWindow(), Form2);
        const QRect area = Form2->screen()->availableGeometry();
        QVERIFY(Form2->frameGeometry().width() > area.width());
        QCOMPARE(Form2->frameGeometry().left(), area.left());
        QVERIFY(Form2->frameGeometry().top() >= area.top());
    }
};

TRAINER_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
