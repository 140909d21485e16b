// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modules the Linux build loads when first needed (the sound, the voice), from
// lib/spelling-trainer beside the program's bin folder, in the build tree as in the installed
// one.

#include <QFunctionPointer>

// The function `name` of the module at `module` (relative to the program's folder); nullptr
// where the module or the function is missing.
QFunctionPointer moduleFunction(const char *module, const char *name);
