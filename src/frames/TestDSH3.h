#pragma once

#include "StatementFrame.h"

// "DSH-3": a personality questionnaire answered "+", "0" or "-".
class TDSH3Frame : public TStatementFrame
{
public:
    using TStatementFrame::TStatementFrame;
};
