#pragma once

#include "StimulusWordFrame.h"

// "Psychology 2": stimulus words with three characteristics each.
class TPsychology2Frame : public TStimulusWordFrame
{
    Q_OBJECT

public:
    explicit TPsychology2Frame(QWidget* parent = nullptr) : TStimulusWordFrame(parent)
    {
        setObjectName(QStringLiteral("TPsychology2Frame"));
    }
};
