#pragma once

#include "StimulusWordFrame.h"

// "Psychology 2": stimulus words with three characteristics each.
class TPsychology2Frame : public TStimulusWordFrame
{
public:
    using TStimulusWordFrame::TStimulusWordFrame;
};
