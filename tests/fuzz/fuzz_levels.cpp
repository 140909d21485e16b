// SPDX-License-Identifier: GPL-3.0-or-later
// The three levels and the dictation made from any list the reader takes, with a seed the
// input picks (its hash): every question as the generator promises it, the lists as the
// test windows walk them, and the same lists again from the same seed.
#include "promises.h"
#include "support/questionchecks.h"
#include "wordbanks/ownlevels.h"

namespace {

// FNV-1a: the same seed from the same input on every machine (Qt's own hash of bytes is
// seeded per process and differs with the processor).
quint32 seedOf(const uint8_t *data, size_t size)
{
    quint32 hash = 2166136261u;
    for (size_t k = 0; k < size; ++k) hash = (hash ^ data[k]) * 16777619u;
    return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const OwnList list = parseOwnList(fuzzText(data, size));
    if (!list.ok()) return 0;
    const quint32 seed = seedOf(data, size);
    const OwnLevels levels = makeOwnLevels(list.pairs, seed);
    if (const QString fault = ownLevelsFault(list.pairs, levels); !fault.isEmpty())
        broken(QStringLiteral("seed %1: %2").arg(seed).arg(fault));
    const OwnLevels again = makeOwnLevels(list.pairs, seed);
    if (again.easy != levels.easy || again.normal != levels.normal || again.hard != levels.hard
        || again.dictation != levels.dictation)
        broken(QStringLiteral("seed %1 made other lists the second time").arg(seed));
    return 0;
}
