#pragma once
// The window set: every visible window is built once, before the event loop starts, and
// lives until the program ends. The word banks are constant tables and need no building.

void createWindowSet();
void destroyWindowSet();
