// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three levels of a block, and the one table of its three lists: which level each list
// serves, its name in the word list file, and its member in a block's lists. The word banks,
// the word list file, the word-list compiler and the tests all walk this table.

#include <array>
#include <cstddef>
#include <utility>

enum class Level { Easy, Normal, Hard };

// The levels in their order.
inline constexpr std::array<Level, 3> allLevels = {Level::Easy, Level::Normal, Level::Hard};

// A block's three lists, one per level, under the names the word list file gives them.
template <class List> struct LevelLists {
    List Legk;   // easy level: groups of five lines
    List Norm;   // normal level: groups of five lines
    List Slojn;  // hard level: pairs of lines

    const List &list(Level level) const;
    List &list(Level level) { return const_cast<List &>(std::as_const(*this).list(level)); }
};

// One list of the table.
template <class List> struct ListField {
    Level level;
    const char *name;  // in the word list file, and in messages
    List LevelLists<List>::*member;
};

// In the order of the levels, which is also the order of the members.
template <class List>
inline constexpr std::array<ListField<List>, 3> listFields = {{
    {Level::Easy, "Legk", &LevelLists<List>::Legk},
    {Level::Normal, "Norm", &LevelLists<List>::Norm},
    {Level::Hard, "Slojn", &LevelLists<List>::Slojn},
}};

template <class List> const List &LevelLists<List>::list(Level level) const
{
    return this->*listFields<List>[std::size_t(level)].member;
}

// A level finds its row by its value.
static_assert([] {
    for (std::size_t i = 0; i < allLevels.size(); ++i)
        if (listFields<int>[i].level != allLevels[i]) return false;
    return true;
}());

// The name of a level's list in the word list file: "Legk", "Norm", "Slojn".
constexpr const char *listName(Level level) { return listFields<int>[std::size_t(level)].name; }
