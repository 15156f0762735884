#pragma once

#include "PhraseFrame.h"

#include <memory>

namespace Ui {
class TPsychology3Frame;
}

// "Psychology 3": pairs of options; the user picks the more acceptable one
// and rates the preference 2, 1 or 0.
class TPsychology3Frame : public TPhraseFrame
{
    Q_OBJECT

public:
    explicit TPsychology3Frame(QWidget* parent = nullptr);
    ~TPsychology3Frame() override;

private:
    std::unique_ptr<Ui::TPsychology3Frame> ui;
};
