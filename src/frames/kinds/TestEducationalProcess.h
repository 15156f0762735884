#pragma once

#include "PhraseChoiceFrame.h"

// "Educational process": pairs of phrases about the motives of one's work.
class TEducationalProcessFrame : public TPhraseChoiceFrame
{
    Q_OBJECT

public:
    explicit TEducationalProcessFrame(QWidget* parent = nullptr);
};
