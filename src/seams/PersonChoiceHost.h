#pragma once

#include "Commons.h"

#include <memory>

// What the person choice dialog needs of the main window.
class IPersonChoiceHost
{
public:
    virtual ~IPersonChoiceHost() = default;

    // Makes the chosen person the current one (fields filled, continue mode,
    // testing window built for the person but not shown).
    virtual void ShowPerson(std::unique_ptr<TPerson> person) = 0;
    virtual void ShowMainWindow() = 0;
    virtual void HideMainWindow() = 0;
};
