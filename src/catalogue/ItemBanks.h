#pragma once

#include "Commons.h"
#include "TestKinds.h"

#include <QHash>
#include <QString>

// The item banks: the constant lists of item strings that the catalogue
// hands to its tests. Each bank is a JSON file among the program's
// resources, one per module and test, so that the wording can be edited
// without touching the code. They are all loaded and checked once at
// start-up, before the catalogue is built.
//
// Which banks there are stands in BankInventory.json among the resources.
// A bank file is UTF-8 JSON:
//   {"module": "SchoolManager", "test": "Professional",
//    "records": [["161", "question", "option 1", "option 2", "option 3"], ...]}
// with the records in bank order (for kinds with variants: variant 1 of
// every item, then variant 2, ...); each record holds one non-empty string
// per role of its test kind (TestKinds.h), and the bank a whole number of
// items, as many as the inventory gives every bank.

// The banks loaded so far, by module and test name.
class TItemBanks
{
public:
    // The strings of the bank of the test in the module, in bank order; the
    // empty list when no such bank was loaded.
    const TDynamicStringArray& Bank(const QString& module, const QString& test) const;

    void Insert(const QString& module, const QString& test, const TDynamicStringArray& items);
    int Count() const { return static_cast<int>(Banks.size()); }
    void Clear() { Banks.clear(); }

private:
    QHash<QString, TDynamicStringArray> Banks;
};

// Where the banks live among the resources: one folder per module.
QString ItemBanksRoot();

// The file of the bank of the test in the module under root:
// root/<module>/<test name without blanks and hyphens>.json.
QString ItemBankPath(const QString& root, const QString& module, const QString& test);

// Loads every bank of the catalogue from the folder root into banks and
// checks its shape. Returns the empty text on success; otherwise a message
// for the user that names the first faulty bank and what is wrong with it,
// and banks is left as it was.
QString LoadItemBanks(TItemBanks& banks, const QString& root);

// The same for the process-wide banks below, read from the resources.
QString LoadItemBanks();

// The process-wide banks, which BuildCatalogue receives at start-up.
const TItemBanks& ItemBanks();
void ClearItemBanks();
