#include "Catalogue.h"

#include "PositionModules.h"

void BuildCatalogue(const TItemBanks& banks)
{
    // The order of registration is the order of the position list.
    SchoolManager::Build(banks);
    SchoolTeacher::Build(banks);
    DOUTeacher::Build(banks);
    UDODTeacher::Build(banks);
    UNPOTeacher::Build(banks);
    USPOTeacher::Build(banks);
}
