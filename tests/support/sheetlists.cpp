// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetlists.h"

#include "wordbanks/textbookwords.h"

QString teachersTwentyPairs()
{
    // The title is a line starting with "#", followed by one "english - russian" pair per line,
    // each closed by a line break.
    return QStringLiteral("# Неделя 12: животные и цвета\n"
                          "cat - кошка\ndog - собака\nrabbit - кролик\nmouse - мышь\nfrog - лягушка\n"
                          "horse - лошадь\nparrot - попугай\nmonkey - обезьяна\ncrocodile - крокодил\nelephant - слон\n"
                          "red - красный\ngreen - зелёный\nyellow - жёлтый\nblue - синий\nblack - чёрный\n"
                          "white - белый\norange - оранжевый\npink - розовый\nbrown - коричневый\ngrey - серый\n");
}

QString fortyTextbookPairs()
{
    QString text = QStringLiteral("# Сорок слов из учебника\n");
    int count = 0;
    // Neither loop is left early: `count` goes on past 40 and the later pairs are just not added.
    // Values 0 to 39 pass the test, which makes forty pairs, or fewer if the blocks hold fewer.
    for (const int block : blocksByModule())
        for (const OwnPair &pair : textbookPairs(block))
            if (count++ < 40) text += pair.english + QStringLiteral(" - ") + pair.russian + QLatin1Char('\n');
    return text;
}
