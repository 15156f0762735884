#pragma once

#include "PhraseChoiceFrame.h"

// "DSH-2": pairs of phrases about business communication with subordinates.
class TDSH2Frame : public TPhraseChoiceFrame
{
    Q_OBJECT

public:
    explicit TDSH2Frame(QWidget* parent = nullptr);
};
