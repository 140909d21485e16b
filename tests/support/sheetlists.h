// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists a teacher prints worksheets of: a week's twenty words, and forty words of the course.

#include <QString>

// Twenty pairs under a title, as a second form's vocabulary has them.
QString teachersTwentyPairs();

// The first forty pairs of the course, as blocks taken into the box give them, under a title.
QString fortyTextbookPairs();
