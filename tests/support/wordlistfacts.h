// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests need to know of the word lists, read from the lists themselves, so that a
// teacher's valid edit of a list moves the expectations with it. Only the content test
// (test_wordbanks) pins the shipped lists.

#include "wordbanks/blocktable.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Questions of a whole easy run of a block (block 1 asks one group of each pair).
int easyQuestionCount(int block);

// Questions of a whole normal run: the groups before the one whose number line is "0".
int normalQuestionCount(int block);

// The words of a hard run: the shuffled line and the right word of each pair before the end.
QList<QStringList> hardPairs(int block);

// The chooser button of a block's level, and the module chooser's button of a module.
QByteArray levelButton(int block, Level level);
QByteArray moduleButton(int module);
