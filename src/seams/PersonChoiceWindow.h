#pragma once

#include "Commons.h"

#include <memory>
#include <vector>

// The operation the main window uses of the person choice dialog.
class IPersonChoiceWindow
{
public:
    virtual ~IPersonChoiceWindow() = default;

    // Fills and opens the dialog with two or more persons read from one
    // file, in file order; returns at once (the dialog is not modal).
    virtual void ChoosePerson(std::vector<std::unique_ptr<TPerson>> persons) = 0;
};
