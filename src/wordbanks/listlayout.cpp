// SPDX-License-Identifier: GPL-3.0-or-later
// The walk of a list by its layout.
#include "listlayout.h"

namespace listlayout {

namespace {

struct Walker {
    const Lines &line;
    Walk walk;

    bool fail(int at, const QString &why)
    {
        walk.faultLine = at;
        walk.fault = why;
        return false;
    }

    // The line at `at`, or a fault where the list ends before its end marker.
    std::optional<QString> need(int at)
    {
        std::optional<QString> text = line(at);
        if (!text) fail(at, QStringLiteral("the list ends before its end marker \"0\""));
        return text;
    }

    // The value of the number line of the group at `first`, or -1 after a fault.
    int number(int first)
    {
        const int at = first + numberLine;
        const std::optional<QString> text = need(at);
        if (!text) return -1;
        bool digits = !text->isEmpty();
        for (const QChar c : *text) digits = digits && c >= u'0' && c <= u'9';
        bool ok = false;
        const int value = text->toInt(&ok);
        if (!digits || !ok || value > 3) {
            fail(at, QStringLiteral("\"%1\" is not a choice number 0, 1, 2 or 3").arg(*text));
            return -1;
        }
        return value;
    }

    void groups()
    {
        for (int g = 0;; ++g) {
            const int n = number(group(g));
            if (n <= 0) return;
            walk.questions.push_back({group(g), group(g) + n});
        }
    }

    void pairsOfGroups()
    {
        for (int p = 0;; p += 2) {
            const int first = number(group(p));
            if (first < 0) return;
            const int second = number(group(p + 1));
            if (second < 0) return;
            if ((first == 0) != (second == 0)) {
                fail(group(first == 0 ? p + 1 : p) + numberLine,
                     QStringLiteral("both groups of a pair must end the list together"));
                return;
            }
            if (first == 0) return;
            walk.questions.push_back({group(p), group(p) + first});
            walk.questions.push_back({group(p + 1), group(p + 1) + second});
        }
    }

    void pairs()
    {
        for (int p = 0;; ++p) {
            const int right = pair(p) + rightWordLine;
            const std::optional<QString> word = need(right);
            if (!word || *word == endWord) return;
            walk.questions.push_back({pair(p), right});
        }
    }
};

}  // namespace

Walk walkList(int block, Level list, const Lines &line)
{
    Walker walker{line, {}};
    switch (list) {
    case Level::Easy:
        if (easyInPairs(block))
            walker.pairsOfGroups();
        else
            walker.groups();
        break;
    case Level::Normal: walker.groups(); break;
    case Level::Hard: walker.pairs(); break;
    }
    return walker.walk;
}

}  // namespace listlayout
