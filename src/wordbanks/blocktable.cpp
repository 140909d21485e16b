// SPDX-License-Identifier: GPL-3.0-or-later
// The block table: what each block number stands for.
#include "blocktable.h"

// Block numbers run through the modules in the order 4, 5, 1, 2, 3.
const std::array<BlockInfo, 15> blockTable = {{
    {1, "B1", 4, " My Toys!", "Label1", {"Button1", "Button2", "Button3"}},
    {2, "B2", 4, "She's got blue eyes!", "Label2", {"Button4", "Button5", "Button6"}},
    {3, "B3", 4, "Taddy's Wonderful!", "Label3", {"Button7", "Button8", "Button9"}},
    {4, "fM5B1", 5, " My Holidays!", "Label5", {"Button11", "Button12", "Button13"}},
    {5, "fM5B2", 5, "It's Windy!", "Label7", {"Button14", "Button15", "Button16"}},
    {6, "fM5B3", 5, "A Magic Island!", "Label8", {"Button17", "Button18", "Button19"}},
    {7, "fM1B1", 1, "My Home!", "Label10", {"Button20", "Button21", "Button22"}},
    {8, "fM1B2", 1, "Where's Chuckles?", "Label11", {"Button23", "Button24", "Button25"}},
    {9, "fM1B3", 1, "In the Bath!", "Label12", {"Button28", "Button27", "Button26"}},
    {10, "fM2B1", 2, "My Birthday!", "Label14", {"Button29", "Button30", "Button31"}},
    {11, "fM2B2", 2, "Yummy Chocolate!", "Label15", {"Button32", "Button33", "Button34"}},
    {12, "fM2B3", 2, "My Favourite Food!", "Label16", {"Button37", "Button36", "Button35"}},
    {13, "fM3B1", 3, "My Animals!", "Label18", {"Button38", "Button39", "Button40"}},
    {14, "fM3B2", 3, "I Can Jump!", "Label19", {"Button41", "Button42", "Button43"}},
    {15, "fM3B3", 3, "At the Circus!", "Label20", {"Button46", "Button45", "Button44"}},
}};

const BlockInfo *blockInfo(int number)
{
    if (number < 1 || number > int(blockTable.size())) return nullptr;
    return &blockTable[std::size_t(number - 1)];
}

const char *modulePanel(int module)
{
    static const char *const panels[5] = {"module1", "module2", "module3", "Panel1", "module5"};
    if (module < 1 || module > 5) return nullptr;
    return panels[module - 1];
}
