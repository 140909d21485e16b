// SPDX-License-Identifier: GPL-3.0-or-later
// The list reader on any text a teacher could type or paste.
#include "promises.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    checkList(text, parseOwnList(text));
    return 0;
}
