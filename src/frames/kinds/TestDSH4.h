#pragma once

#include "StimulusWordFrame.h"

// "DSH-4": stimulus words with three characteristics each.
class TDSH4Frame : public TStimulusWordFrame
{
    Q_OBJECT

public:
    explicit TDSH4Frame(QWidget* parent = nullptr) : TStimulusWordFrame(parent)
    {
        setObjectName(QStringLiteral("TDSH4Frame"));
    }
};
