// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's table of the results the pupils sent back.
#include "shell/classresults.h"

#include "platform/userfiles.h"
#include "practice/windowid.h"
#include "shell/messageline.h"
#include "shell/ownwords.h"
#include "widgets/errorreport.h"
#include "widgets/guide.h"

#include <QHeaderView>
#include <QStringDecoder>
#include <QTableWidgetItem>

TClassResults *ClassResults = nullptr;

namespace {

// A file of links: a chat's export may be large, but not larger than the text a paste reads.
constexpr qsizetype maxFileBytes = 4 * pupilresult::maxTextLength;
// Messages about the links that could not be read, at most so many one by one.
constexpr int problemsShown = 2;

// A cell that sorts by a key of its own (a time, a share of right answers), shown as text.
class Cell : public QTableWidgetItem {
public:
    explicit Cell(const QString &text, const QVariant &key = QVariant()) : QTableWidgetItem(text)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A cell too narrow for its text (a long row of words missed) shows it whole here.
        setToolTip(text);
        if (key.isValid()) setData(Qt::UserRole, key);
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(Qt::UserRole);
        const QVariant theirs = other.data(Qt::UserRole);
        if (mine.isValid() && theirs.isValid()) return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
        return text().localeAwareCompare(other.text()) < 0;
    }
};

QString firstTryCell(const RunResult &run)
{
    QString text = QStringLiteral("%1 из %2").arg(run.right).arg(run.questions);
    if (!run.finished) text += QStringLiteral(" (не до конца)");
    return text;
}

void setColumns(QTableWidget *table, const QStringList &captions)
{
    table->setColumnCount(int(captions.size()));
    table->setHorizontalHeaderLabels(captions);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    // Tab leaves the table; the arrows move from cell to cell inside it.
    table->setTabKeyNavigation(false);
}

// The text of a file of links: UTF-16 where its byte order mark says so, UTF-8 otherwise (the
// links themselves are plain Latin letters, whatever the rest of a chat's export is).
QString fileText(const QByteArray &bytes)
{
    auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    return decode(bytes);
}

}  // namespace

TClassResults::TClassResults(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    applyDesign();
    setGuidePage(QStringLiteral("results.html"));
    setColumns(ResultsTable, {QStringLiteral("Ученик"), QStringLiteral("Список"), QStringLiteral("Уровень"),
                              QStringLiteral("Когда"), QStringLiteral("С первого раза"), QStringLiteral("Ошибки")});
    setColumns(HardWordsTable, {QStringLiteral("Слово"), QStringLiteral("Перевод"), QStringLiteral("Ошиблись")});
    HardWordsTable->setSortingEnabled(false);
    ResultsTable->horizontalHeader()->setStretchLastSection(true);
    HardWordsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connectHandler(AddButton, &QPushButton::clicked, this, &TClassResults::AddButtonClick);
    connectHandler(OpenButton, &QPushButton::clicked, this, &TClassResults::OpenButtonClick);
    connectHandler(SaveTableButton, &QPushButton::clicked, this, &TClassResults::SaveTableButtonClick);
    connectHandler(RepeatButton, &QPushButton::clicked, this, &TClassResults::RepeatButtonClick);
    connectHandler(HelpButton, &QPushButton::clicked, this, &TClassResults::HelpButtonClick);
    connectHandler(BackButton, &QPushButton::clicked, this, &TClassResults::BackButtonClick);
    acceptFileDrops(this, maxFileBytes, [this](const OpenedFile &file) { runHandler([&] { openFile(file); }); });
    fillTables();
}

void TClassResults::finishDesign()
{
    // The corner button of a table does not always take its table's font (at a smaller window
    // scale it kept Qt's): every part of the tables in the tables' font.
    for (QTableWidget *table : {ResultsTable, HardWordsTable})
        for (QWidget *part : table->findChildren<QWidget *>()) part->setFont(table->font());
}

void TClassResults::AddButtonClick()
{
    if (addLinks(PasteEdit->toPlainText(), QString())) PasteEdit->clear();
    PasteEdit->setFocus();
}

bool TClassResults::addLinks(QStringView text, const QString &where)
{
    const FoundLinks found = findResultLinks(text);
    int added = 0;
    int read = 0;
    QStringList problems;
    for (const FoundLink &link : found.links) {
        if (link.read.ok()) {
            ++read;
            added += m_results.add(link.read.result);
        } else {
            problems << QStringLiteral("«%1»: %2").arg(link.link, link.read.error);
        }
    }
    fillTables();
    // Three lines at most: what was read, and the first links that were not.
    QStringList lines;
    QString summary = where;
    if (read > 0) summary += QStringLiteral(" Прочитано ссылок: %1, новых строк в таблице: %2.").arg(read).arg(added);
    if (!problems.isEmpty()) summary += QStringLiteral(" Не прочитано: %1.").arg(problems.size());
    if (!found.error.isEmpty()) summary += u' ' + found.error;
    lines << summary.trimmed();
    if (problems.size() > problemsShown) problems.resize(problemsShown);
    lines << problems;
    const bool whole = problems.isEmpty() && found.error.isEmpty();
    showMessageLine(MessageLabel, lines.join(u'\n'), whole ? MessageKind::Notice : MessageKind::Problem);
    return whole;
}

void TClassResults::OpenButtonClick()
{
    openUserFile(this, maxFileBytes, [this](const OpenedFile &file) { runHandler([&] { openFile(file); }); });
}

void TClassResults::openFile(const OpenedFile &file)
{
    if (!file.error.isEmpty()) {
        showMessageLine(MessageLabel, QStringLiteral("Файл «%1» не открывается: %2").arg(file.name, file.error),
                        MessageKind::Problem);
        return;
    }
    if (file.bytes.size() > maxFileBytes) {
        showMessageLine(
            MessageLabel,
            QStringLiteral("Файл «%1» слишком большой: в файле со ссылками учеников не бывает больше %2 МБ.")
                .arg(file.name)
                .arg(maxFileBytes / (1024 * 1024)),
            MessageKind::Problem);
        return;
    }
    addLinks(fileText(file.bytes), QStringLiteral("Файл «%1».").arg(file.name));
}

void TClassResults::openLink(const QString &fragment) { addLinks(fragment, QString()); }

void TClassResults::fillTables()
{
    // Filled unsorted, then sorted by the column the teacher chose (the pupils at first).
    ResultsTable->setSortingEnabled(false);
    ResultsTable->setRowCount(0);
    for (const ResultRow &row : m_results.rows()) {
        const int r = ResultsTable->rowCount();
        ResultsTable->insertRow(r);
        const RunResult &run = row.run;
        const QString title =
            row.title.isEmpty() ? QStringLiteral("без названия (%1)").arg(row.fingerprint) : row.title;
        const QString pupil = row.pupil.isEmpty() ? QStringLiteral("без имени") : row.pupil;
        ResultsTable->setItem(r, 0, new Cell(pupil));
        ResultsTable->setItem(r, 1, new Cell(title));
        ResultsTable->setItem(r, 2, new Cell(runLevelCaption(run.level), int(run.level)));
        ResultsTable->setItem(r, 3, new Cell(startCaption(run.started), run.started));
        const double share = run.questions > 0 ? double(run.right) / run.questions : 0.0;
        ResultsTable->setItem(r, 4, new Cell(firstTryCell(run), share));
        ResultsTable->setItem(r, 5,
                              new Cell(run.missed.empty() ? QStringLiteral("нет") : missedWordsCaption(run.missed)));
    }
    ResultsTable->setSortingEnabled(true);
    ResultsTable->resizeColumnsToContents();

    const std::vector<ResultTable::HardWord> hard = m_results.hardWords();
    HardWordsTable->setRowCount(0);
    for (const ResultTable::HardWord &word : hard) {
        const int r = HardWordsTable->rowCount();
        HardWordsTable->insertRow(r);
        HardWordsTable->setItem(r, 0, new Cell(word.word.english));
        HardWordsTable->setItem(r, 1, new Cell(word.word.russian));
        HardWordsTable->setItem(r, 2, new Cell(QString::number(word.pupils)));
    }
    const bool any = !m_results.isEmpty();
    SaveTableButton->setEnabled(any);
    RepeatButton->setEnabled(!hard.empty());
}

void TClassResults::SaveTableButtonClick()
{
    if (m_results.isEmpty()) return;
    const SaveResult saved =
        saveUserFile(this,
                     {QStringLiteral("Сохранить таблицу"), QStringLiteral("Результаты учеников.csv"),
                      QStringLiteral("Таблицы CSV (*.csv)")},
                     resultsCsv(m_results.rows()));
    if (!saved.error.isEmpty())
        showMessageLine(MessageLabel, saved.error, MessageKind::Problem);
    else if (!saved.name.isEmpty())
        showMessageLine(
            MessageLabel,
            QStringLiteral("Таблица сохранена в файл «%1»: его откроют Excel и LibreOffice.").arg(saved.name),
            MessageKind::Notice);
}

void TClassResults::RepeatButtonClick()
{
    const std::vector<ResultTable::HardWord> hard = m_results.hardWords();
    if (hard.empty()) return;
    OwnWords->takeList(repeatListText(hard, QStringLiteral("Слова для повторения")),
                       QStringLiteral("Слова для повторения: %1. Список не сохранён: его можно поправить, сыграть, "
                                      "распечатать или отправить классу.")
                           .arg(hard.size()));
    handOver(this, WindowId::OwnWords);
}

void TClassResults::HelpButtonClick() { openGuide(this, guidePage()); }

void TClassResults::BackButtonClick() { handOver(this, WindowId::OwnWords); }

void TClassResults::FormHide()
{
    // Nothing of the pupils' results outlives the visit of the window.
    m_results.clear();
    fillTables();
    MessageLabel->hide();
}
