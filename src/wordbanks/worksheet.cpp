// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet's questions, read from the lists the levels are made of.
#include "worksheet.h"

#include "wordbanks/listlayout.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

// The questions of an easy or normal list, up to its end marker.
std::vector<ChoiceQuestion> choiceQuestions(const QStringList &lines)
{
    std::vector<ChoiceQuestion> questions;
    for (qsizetype first = 0; first + listlayout::groupSize <= lines.size(); first += listlayout::groupSize) {
        const int right = lines[first + listlayout::numberLine].toInt();
        if (right < 1 || right > 3) break;
        questions.push_back({lines[first], lines.mid(first + 1, 3), right});
    }
    return questions;
}

}  // namespace

Worksheet makeWorksheet(const OwnList &list, int variant)
{
    Worksheet sheet;
    sheet.title = list.title.isEmpty() ? QStringLiteral("Свои слова") : list.title;
    sheet.variant = variant;
    const OwnLevels levels = makeOwnLevels(list.pairs, quint32(variant));
    sheet.easy = choiceQuestions(levels.easy);
    sheet.normal = choiceQuestions(levels.normal);
    for (qsizetype first = 0; first + listlayout::pairSize <= levels.hard.size(); first += listlayout::pairSize) {
        const QString &answer = levels.hard[first + listlayout::rightWordLine];
        if (answer == listlayout::endWord) break;
        sheet.hard.push_back({levels.hard[first], answer});
    }
    for (const OwnPair &pair : list.pairs) sheet.dictation.push_back({hardAnswer(pair.english), pair.russian});
    // The words read out in another order than the sheet's other exercises show them, drawn
    // from the variant too; where the draw gives the list's own order back, it is turned by one.
    QRandomGenerator random(~quint32(variant));
    for (qsizetype i = qsizetype(sheet.dictation.size()) - 1; i > 0; --i)
        std::swap(sheet.dictation[std::size_t(i)], sheet.dictation[std::size_t(random.bounded(int(i + 1)))]);
    const bool inListOrder =
        std::equal(sheet.dictation.begin(), sheet.dictation.end(), list.pairs.begin(),
                   [](const Worksheet::Dictated &d, const OwnPair &p) { return d.word == hardAnswer(p.english); });
    if (inListOrder && sheet.dictation.size() > 1)
        std::rotate(sheet.dictation.begin(), sheet.dictation.begin() + 1, sheet.dictation.end());
    return sheet;
}
