#pragma once

#include "StatementFrame.h"

// "DSH-3": a personality questionnaire answered "+", "0" or "-".
class TDSH3Frame : public TStatementFrame
{
    Q_OBJECT

public:
    explicit TDSH3Frame(QWidget* parent = nullptr) : TStatementFrame(parent)
    {
        setObjectName(QStringLiteral("TDSH3Frame"));
    }
};
