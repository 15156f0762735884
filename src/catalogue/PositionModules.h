#pragma once

#include "ItemBanks.h"

// The build operations of the position modules; only BuildCatalogue calls
// them. Each registers its position and builds its tabs and tests.

namespace SchoolManager {
void Build(const TItemBanks& banks);
}
namespace SchoolTeacher {
void Build(const TItemBanks& banks);
}
namespace DOUTeacher {
void Build(const TItemBanks& banks);
}
namespace UDODTeacher {
void Build(const TItemBanks& banks);
}
namespace UNPOTeacher {
void Build(const TItemBanks& banks);
}
namespace USPOTeacher {
void Build(const TItemBanks& banks);
}
