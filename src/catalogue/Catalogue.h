#pragma once

#include "ItemBanks.h"

// Builds the six positions with their tabs and tests into Positions(), in
// the order of the main window's position list, each test receiving a copy
// of its bank. Runs once at start-up, after LoadItemBanks has succeeded and
// before any window exists.
void BuildCatalogue(const TItemBanks& banks);
