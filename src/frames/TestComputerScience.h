#pragma once

#include "TestBaseFrame.h"

#include <memory>

class QTextEdit;

namespace Ui {
class TComputerScienceFrame;
}

// "Computer science": a task whose text numbers its own options, of which
// the user ticks one or several; every item in two variants of which one is
// drawn per person. A task text beginning with "$" names a rich-text
// document carried with the program instead.
class TComputerScienceFrame : public TTestFrame
{
public:
    explicit TComputerScienceFrame(QWidget* parent = nullptr);
    ~TComputerScienceFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

    // Created by the first Prepare.
    QTextEdit* TaskView = nullptr;

    // Options are stored as one digit each, so a task has at most nine.
    static constexpr int MaximumOptionCount = 9;

private:
    std::unique_ptr<Ui::TComputerScienceFrame> ui;
};
