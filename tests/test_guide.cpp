// SPDX-License-Identifier: GPL-3.0-or-later
// The guide for teachers and parents from the program: F1 in every window opens the page that
// tells about it, «Справка» in the own-words window opens the page on lists, and a guide that
// is not there is said so instead of opening nothing.

#include "support/ownwordsdriving.h"
#include "support/trainertest.h"

#include "platform/guide.h"
#include "practice/easy.h"
#include "practice/hard.h"
#include "practice/normal.h"
#include "shell/about.h"
#include "shell/levelchooser.h"
#include "shell/mainpage.h"
#include "shell/modulechooser.h"
#include "shell/ownwords.h"
#include "widgets/guide.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Takes the addresses the program hands the system's browser, in place of the browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~BrowserStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Whether the built page at `address` has the element its fragment names (or any page, for
// an address without one).
bool pageHasAnchor(const QUrl &address)
{
    QFile page(address.toLocalFile());
    if (!page.open(QIODevice::ReadOnly)) return false;
    const QString html = QString::fromUtf8(page.readAll());
    return !address.hasFragment()
           || html.contains(QStringLiteral("id=\"%1\"").arg(address.fragment(QUrl::FullyDecoded)));
}

// The box that says the guide was not opened, if one is shown.
QMessageBox *notOpenedBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("GuideNotOpenedBox") && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    return nullptr;
}

}  // namespace

class GuideTest : public TrainerTest {
    Q_OBJECT

private slots:
    void f1OpensThePageOfEachWindow_data();
    void f1OpensThePageOfEachWindow();
    void theOwnWordsHelpButtonOpensThePageOnLists();
    void f1FromTheAnswerBoxOfADictation();
    void aMissingPageIsSaidWhereItWasLookedFor();
};

void GuideTest::f1OpensThePageOfEachWindow_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<qint32>("block");  // for a test window, the block it opens with
    QTest::addColumn<QString>("page");
    QTest::newRow("main page") << "Form1" << 0 << "index.html";
    QTest::newRow("about") << "fAbout" << 0 << "index.html";
    QTest::newRow("module chooser") << "Form3" << 0 << "course.html#choosers";
    QTest::newRow("block and level chooser") << "Form2" << 0 << "course.html#choosers";
    QTest::newRow("easy") << "Easy" << 1 << "course.html#easy";
    QTest::newRow("normal") << "Norma" << 2 << "course.html#normal";
    QTest::newRow("hard") << "Hard" << 3 << "course.html#hard";
    QTest::newRow("own words") << "OwnWords" << 0 << "own-words.html";
}

void GuideTest::f1OpensThePageOfEachWindow()
{
    QFETCH(QString, instance);
    QFETCH(qint32, block);
    QFETCH(QString, page);
    BrowserStandIn browser;
    TForm *target = window(instance);
    if (block)
        openLevel(target, block);
    else if (target != Form1)
        goTo(target);
    QCOMPARE(shownWindow(), target);
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));

    QTest::keyClick(target, Qt::Key_F1);
    QCOMPARE(browser.opened, QList<QUrl>{guidePageAddress(page)});
    // The page the window names is built, with the part it points to; the window stays.
    QVERIFY2(pageHasAnchor(browser.opened.first()), qPrintable(browser.opened.first().toString()));
    QVERIFY(!notOpenedBox());
    QCOMPARE(shownWindow(), target);
}

void GuideTest::theOwnWordsHelpButtonOpensThePageOnLists()
{
    BrowserStandIn browser;
    openOwnWords();
    pasteList(QStringLiteral("cat - кошка\n"));
    const QString typed = OwnWords->WordsEdit->toPlainText();
    click(OwnWords, "HelpButton");
    QCOMPARE(browser.opened, QList<QUrl>{guidePageAddress(QStringLiteral("own-words.html"))});
    QVERIFY(pageHasAnchor(browser.opened.first()));
    // The list stays as it was typed, in the window still shown.
    QCOMPARE(shownWindow(), OwnWords);
    QCOMPARE(OwnWords->WordsEdit->toPlainText(), typed);
}

void GuideTest::f1FromTheAnswerBoxOfADictation()
{
    // The pupil writes in the answer box; F1 there opens the page on dictations, and the
    // box keeps what was written.
    BrowserStandIn browser;
    openOwnWords();
    pasteList(QStringLiteral("doll - кукла\nbed - кровать\n"));
    click(OwnWords, "DictationButton");
    QCOMPARE(shownWindow(), Hard);
    click(Hard, "Button1");
    Hard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Hard));
    QLineEdit *answer = control<QLineEdit>(Hard, "Edit1");
    QVERIFY(answer->hasFocus());
    QTest::keyClicks(answer, QStringLiteral("dol"));
    QTest::keyClick(answer, Qt::Key_F1);
    QCOMPARE(browser.opened, QList<QUrl>{guidePageAddress(QStringLiteral("dictation.html"))});
    QVERIFY(pageHasAnchor(browser.opened.first()));
    QCOMPARE(answer->text(), QStringLiteral("dol"));
}

void GuideTest::aMissingPageIsSaidWhereItWasLookedFor()
{
    BrowserStandIn browser;
    openGuide(Form1, QStringLiteral("no-such-page.html#start"));
    QVERIFY(browser.opened.isEmpty());
    QMessageBox *box = notOpenedBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Не удалось открыть справку."));
    const QString where = QDir::toNativeSeparators(guidePageAddress(QStringLiteral("no-such-page.html")).toLocalFile());
    QVERIFY2(box->informativeText().contains(QStringLiteral("«%1»").arg(where)), qPrintable(box->informativeText()));
    box->accept();
}

int main(int argc, char **argv)
{
    GuideTest test;
    return runTrainerTest(&test, argc, argv);
}

#include "test_guide.moc"
