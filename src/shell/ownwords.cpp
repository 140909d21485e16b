// SPDX-License-Identifier: GPL-3.0-or-later
// The own-words window: the list box, its checks, files and links, and the three levels.
#include "ownwords.h"

#include "practice/chosenblock.h"
#include "practice/ownruns.h"
#include "shell/messageline.h"
#include "shell/savebeforeend.h"
#include "shell/worksheetpdf.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/guide.h"
#include "platform/page.h"
#include "platform/userfiles.h"
#include "widgets/programend.h"
#include "widgets/qrcode.h"
#include "wordbanks/blockforms.h"
#include "wordbanks/ownfile.h"
#include "wordbanks/ownlevels.h"
#include "wordbanks/ownlist.h"
#include "wordbanks/textbookwords.h"
#include "wordbanks/worksheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTextBlock>
#include <tuple>

TOwnWords *OwnWords = nullptr;

namespace {

const QString suggestedFileName = QStringLiteral("Мои слова.txt");

// A file's name as a message shows it: a long one cut in the middle, its extension kept,
// so that the message keeps to its three lines.
QString shortName(const QString &name)
{
    constexpr qsizetype longest = 40;
    if (name.size() <= longest) return name;
    return name.left(longest / 2) + QChar(0x2026) + name.right(longest / 2 - 1);
}

}  // namespace

TOwnWords::TOwnWords(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    applyDesign();
    setGuidePage(QStringLiteral("own-words.html"));
    // A link can only be made where the program is a page.
    LinkButton->setVisible(!pageAddress().isEmpty());
    for (QPushButton *button : {EasyButton, NormalButton, HardButton, DictationButton})
        button->setAccessibleName(button->text() + QStringLiteral(", свои слова"));
    for (const int block : blocksByModule()) BlockBox->addItem(blockCaption(block), block);
    BlockBox->setCurrentIndex(-1);

    connectHandler(EasyButton, &QPushButton::clicked, this, &TOwnWords::EasyButtonClick);
    connectHandler(NormalButton, &QPushButton::clicked, this, &TOwnWords::NormalButtonClick);
    connectHandler(HardButton, &QPushButton::clicked, this, &TOwnWords::HardButtonClick);
    connectHandler(DictationButton, &QPushButton::clicked, this, &TOwnWords::DictationButtonClick);
    connectHandler(TakeBlockButton, &QPushButton::clicked, this, &TOwnWords::TakeBlockButtonClick);
    connectHandler(OpenButton, &QPushButton::clicked, this, &TOwnWords::OpenButtonClick);
    connectHandler(SaveButton, &QPushButton::clicked, this, &TOwnWords::SaveButtonClick);
    // The keys of every editor; each lives on its button, so that it acts only while the
    // button is shown (not under the link's view).
    for (const auto &[button, keys, handler] :
         {std::tuple{OpenButton, QKeySequence::Open, &TOwnWords::OpenButtonClick},
          std::tuple{SaveButton, QKeySequence::Save, &TOwnWords::SaveButtonClick}}) {
        auto *shortcut = new QShortcut(QKeySequence(keys), button, nullptr, nullptr, Qt::WindowShortcut);
        connectHandler(shortcut, &QShortcut::activated, this, handler);
    }
    connectHandler(LinkButton, &QPushButton::clicked, this, &TOwnWords::LinkButtonClick);
    connectHandler(HelpButton, &QPushButton::clicked, this, &TOwnWords::HelpButtonClick);
    connectHandler(WorksheetButton, &QPushButton::clicked, this, &TOwnWords::WorksheetButtonClick);
    connectHandler(CopyLinkButton, &QPushButton::clicked, this, &TOwnWords::CopyLinkButtonClick);
    connectHandler(CloseLinkButton, &QPushButton::clicked, this, &TOwnWords::CloseLinkButtonClick);
    auto *closeLink =
        new QShortcut(QKeySequence(Qt::Key_Escape), LinkPanel, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connectHandler(closeLink, &QShortcut::activated, this, &TOwnWords::CloseLinkButtonClick);
    LinkEdit->setWordWrapMode(QTextOption::WrapAnywhere);
    connectHandler(BackButton, &QPushButton::clicked, this, &TOwnWords::BackButtonClick);
    connectHandler(ResultButton, &QPushButton::clicked, this, &TOwnWords::ResultButtonClick);
    connectHandler(ClassResultsButton, &QPushButton::clicked, this, &TOwnWords::ClassResultsButtonClick);
    connectHandler(WordsEdit, &QPlainTextEdit::textChanged, this, &TOwnWords::WordsEditChange);
    // A list file dragged onto the window opens as «Открыть…» opens it.
    acceptFileDrops(this, ownlist::maxFileBytes,
                    [this](const OpenedFile &file) { runHandler([&] { openFile(file); }); });
    guardProgramEnd(this, {[this] { return hasUnsavedList(); }, [this](QWidget *w) { return mayEndWithList(w); }});
}

void TOwnWords::finishDesign()
{
    // A tab in the box separates the two columns of a spreadsheet: its stops as wide as about
    // fourteen letters, so that most of a list's words stand in one column and their meanings
    // in the next.
    WordsEdit->setTabStopDistance(14 * WordsEdit->fontMetrics().averageCharWidth());
}

void TOwnWords::EasyButtonClick() { startRun(ownWordsBlock, testWindow(Level::Easy)); }

void TOwnWords::NormalButtonClick() { startRun(ownWordsBlock, testWindow(Level::Normal)); }

void TOwnWords::HardButtonClick() { startRun(ownWordsBlock, testWindow(Level::Hard)); }

void TOwnWords::DictationButtonClick() { startRun(ownDictationBlock, testWindow(Level::Hard)); }

void TOwnWords::startRun(qint32 block, WindowId window)
{
    OwnList list;
    if (!readList(list)) return;
    // A new draw for every run: other gaps, misspellings and shuffles, other places.
    setOwnWords(makeOwnLevels(list.pairs, QRandomGenerator::global()->generate()));
    ownruns::playList(list);
    unit2::I = block;
    handOver(this, window);
}

void TOwnWords::TakeBlockButtonClick()
{
    if (BlockBox->currentIndex() < 0) {
        showProblem(QStringLiteral("Сначала выберите блок учебника в списке слева от кнопки «Взять»."));
        BlockBox->setFocus();
        return;
    }
    const int block = BlockBox->currentData().toInt();
    const bool hadList = !WordsEdit->toPlainText().trimmed().isEmpty();
    replaceBoxText(textbookListText(block));
    WordsEdit->setFocus();
    QString notice =
        QStringLiteral("Слова из учебника: %1 Их можно поправить, сохранить или сыграть.").arg(blockCaption(block));
    if (hadList) notice += QStringLiteral(" Прежний список вернёт Ctrl+Z.");
    showNotice(notice);
}

bool TOwnWords::readList(OwnList &list)
{
    list = parseOwnList(WordsEdit->toPlainText());
    if (list.ok()) return true;
    showProblem(list.error, list.errorLine);
    return false;
}

void TOwnWords::OpenButtonClick()
{
    openUserFile(this, ownlist::maxFileBytes, [this](const OpenedFile &file) { runHandler([&] { openFile(file); }); });
}

void TOwnWords::openFile(const OpenedFile &file)
{
    const QString name = shortName(file.name);
    if (!file.error.isEmpty()) {
        showProblem(QStringLiteral("Файл «%1» не открывается: %2").arg(name, file.error));
        return;
    }
    const OwnText text = ownFileText(file.bytes, name);
    if (!text.ok()) {
        // The box keeps what was in it.
        showProblem(text.error);
        return;
    }
    fillBox(text.text);
    keepListAsItStands();
}

void TOwnWords::SaveButtonClick()
{
    const SaveResult saved = saveList(this);
    if (!saved.error.isEmpty()) showProblem(saved.error);
}

SaveResult TOwnWords::saveList(QWidget *parent)
{
    // Saved as it stands, unfinished lines included: the teacher may go on with it later.
    // Saving returns before the box can change (a modal dialog; in the browser a download
    // handed over at once), so the box holds the text saved.
    const SaveResult saved =
        saveUserFile(parent, wordListSave(suggestedFileName), ownFileBytes(WordsEdit->toPlainText()));
    if (saved.error.isEmpty() && !saved.name.isEmpty()) keepListAsItStands();
    return saved;
}

bool TOwnWords::hasUnsavedList() const
{
    const QString text = WordsEdit->toPlainText();
    return text != m_keptText && !text.trimmed().isEmpty();
}

void TOwnWords::keepListAsItStands()
{
    m_keptText = WordsEdit->toPlainText();
    askBeforeLeavingPage(false);
}

bool TOwnWords::mayEndWithList(QWidget *window)
{
    switch (askSaveBeforeEnd(window)) {
    case SaveBeforeEnd::Cancel: return false;
    case SaveBeforeEnd::DontSave:
        // Let go: the end that follows (and a session's, after its question) asks no more.
        keepListAsItStands();
        return true;
    case SaveBeforeEnd::Save: break;
    }
    const SaveResult saved = saveList(window);
    if (!saved.error.isEmpty()) tellSaveFailed(window, saved.error);
    return saved.error.isEmpty() && !saved.name.isEmpty();
}

QString TOwnWords::listLink() const
{
    const QString address = siteAddress();
    if (address.isEmpty()) return QString();
    return address + QLatin1Char('#') + ownListFragment(WordsEdit->toPlainText());
}

void TOwnWords::LinkButtonClick()
{
    OwnList list;
    if (!readList(list)) return;
    const QString fragment = ownListFragment(WordsEdit->toPlainText());
    const QString link = pageAddress() + QLatin1Char('#') + fragment;
    QGuiApplication::clipboard()->setText(link);
    setPageFragment(fragment);
    // A reload of the page opens the list again from its address.
    keepListAsItStands();
    showNotice(QStringLiteral("Ссылка на этот список скопирована, и она же стоит в адресной строке. "
                              "По ней список откроется на любом устройстве."));
    showLinkPanel(link);
}

void TOwnWords::showLinkPanel(const QString &link)
{
    const QrSymbol code(link);
    LinkQrCode->setSymbol(code);
    LinkQrCode->setVisible(!code.isEmpty());
    LinkHintLabel->setText(code.isEmpty() ? QStringLiteral("Список слишком длинный для QR-кода. Поделитесь ссылкой: "
                                                           "она уже скопирована, её можно и выделить здесь.")
                                          : QStringLiteral("Наведите камеру планшета или телефона на код: список "
                                                           "откроется в тренажёре. Ссылка уже скопирована:"));
    LinkEdit->setPlainText(link);
    // The view stands alone: what it covers is hidden, so that neither Tab nor a screen
    // reader reaches it, and shown again when the view closes.
    m_coveredControls.clear();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Announcements come and go on their own, unseen.
        if (control == LinkPanel || !control->isVisible() || control->objectName() == QLatin1String("announcer"))
            continue;
        m_coveredControls << control;
        control->hide();
    }
    LinkPanel->show();
    LinkPanel->raise();
    CloseLinkButton->setFocus();
    announce(LinkHintLabel);
}

void TOwnWords::HelpButtonClick() { openGuide(this, guidePage()); }

void TOwnWords::CopyLinkButtonClick()
{
    QGuiApplication::clipboard()->setText(LinkEdit->toPlainText());
    LinkEdit->setFocus();
    LinkEdit->selectAll();
}

void TOwnWords::CloseLinkButtonClick()
{
    if (!LinkPanel->isVisible()) return;
    LinkPanel->hide();
    for (const QPointer<QWidget> &control : std::as_const(m_coveredControls))
        if (control) control->show();
    m_coveredControls.clear();
    LinkButton->setFocus();
}

void TOwnWords::WorksheetButtonClick()
{
    OwnList list;
    if (!readList(list)) return;
    // A fresh draw for every sheet; its number, printed on the sheet and the answers, tells
    // sheets of one list apart.
    const int variant = int(QRandomGenerator::global()->bounded(worksheet::variants)) + 1;
    const Worksheet sheet = makeWorksheet(list, variant);
    const WorksheetPdf pdf = worksheetPdf(sheet, listLink());
    const SaveResult saved = saveUserFile(this,
                                          {QStringLiteral("Сохранить листок для печати"), worksheetFileName(sheet),
                                           QStringLiteral("Документы PDF (*.pdf)")},
                                          pdf.bytes);
    if (!saved.error.isEmpty()) {
        showProblem(saved.error);
        return;
    }
    if (saved.name.isEmpty()) return;  // cancelled
    showNotice(QStringLiteral("Листок «%1» готов, вариант %2. Ответы для учителя — на последней странице.")
                   .arg(shortName(saved.name))
                   .arg(variant));
}

void TOwnWords::BackButtonClick() { handOver(this, WindowId::ModuleChooser); }

void TOwnWords::ResultButtonClick() { handOver(this, WindowId::ResultForTeacher); }

void TOwnWords::ClassResultsButtonClick() { handOver(this, WindowId::ClassResults); }

void TOwnWords::FormShow() { ResultButton->setVisible(ownruns::any()); }

void TOwnWords::takeList(const QString &text, const QString &notice)
{
    replaceBoxText(text);
    WordsEdit->setFocus();
    showNotice(notice);
}

void TOwnWords::WordsEditChange()
{
    MessageLabel->hide();
    WordsEdit->setExtraSelections({});
    askBeforeLeavingPage(hasUnsavedList());
}

void TOwnWords::openLink(const QString &fragment)
{
    const OwnText text = ownListFromFragment(fragment);
    if (!text.ok()) {
        showProblem(text.error);
        return;
    }
    fillBox(text.text);
    // The page's address carries the list.
    keepListAsItStands();
}

void TOwnWords::fillBox(const QString &text)
{
    replaceBoxText(text);
    // A list that cannot be played says so at once, not only when a level is chosen; one that
    // was read otherwise than written says how.
    OwnList list;
    if (readList(list) && !list.note.isEmpty()) showNotice(list.note);
}

void TOwnWords::replaceBoxText(const QString &text)
{
    // One edit of the box, which Ctrl+Z takes back: the list that was there is not lost.
    QTextCursor cursor(WordsEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    WordsEdit->moveCursor(QTextCursor::Start);
}

void TOwnWords::showProblem(const QString &message, int line)
{
    showMessageLine(MessageLabel, message, MessageKind::Problem);
    if (line > 0) {
        // The cursor on the line the message names; the text stays as the user wrote it.
        const QTextBlock block = WordsEdit->document()->findBlockByNumber(line - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
            WordsEdit->setTextCursor(cursor);
            WordsEdit->ensureCursorVisible();
            // The line the message names, marked in the verdicts' light red until the next edit.
            QTextEdit::ExtraSelection mark;
            mark.cursor = cursor;
            mark.format.setBackground(QColor(0xFF, 0xD6, 0xD1));
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            WordsEdit->setExtraSelections({mark});
        }
        WordsEdit->setFocus();
    }
}

void TOwnWords::showNotice(const QString &message) { showMessageLine(MessageLabel, message, MessageKind::Notice); }
