/*
 * Leaves showing and storing to the statement base and sets only the object name.
 */
#pragma once

#include "StatementFrame.h"

// "Psychology 1": a personality questionnaire answered "+", "0" or "-".
class TPsychology1Frame : public TStatementFrame
{
    Q_OBJECT

public:
    explicit TPsychology1Frame(QWidget* parent = nullptr) : TStatementFrame(parent)
    {
        // Replaces any name the base constructor gave.
        setObjectName(QStringLiteral("TPsychology1Frame"));
    }
};
