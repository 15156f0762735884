#pragma once

#include "PhraseFrame.h"

#include <memory>

namespace Ui {
class TDSH1Frame;
}

// "DSH-1": pairs of actions; the user picks the one that succeeds better and
// rates the preference 2, 1 or 0.
class TDSH1Frame : public TPhraseFrame
{
    Q_OBJECT

public:
    explicit TDSH1Frame(QWidget* parent = nullptr);
    ~TDSH1Frame() override;

private:
    std::unique_ptr<Ui::TDSH1Frame> ui;
};
