#include "blockforms.h"

const TBlockForm *blockForm(qint32 blockNumber)
{
    static const TBlockForm *const table[15] = {&B1,    &B2,    &B3,    &fM5B1, &fM5B2,
                                                &fM5B3, &fM1B1, &fM1B2, &fM1B3, &fM2B1,
                                                &fM2B2, &fM2B3, &fM3B1, &fM3B2, &fM3B3};
    if (blockNumber < 1 || blockNumber > 15) return nullptr;
    return table[blockNumber - 1];
}
