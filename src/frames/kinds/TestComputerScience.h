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
//
// Option numbers are the entries' own, "1" to K; choosing one toggles its
// tick, as a click does, so a second choice of the same number unticks it.
// FocusAnswer goes to the check list, its first entry current.
class TComputerScienceFrame : public TTestFrame
{
    Q_OBJECT

public:
    explicit TComputerScienceFrame(QWidget* parent = nullptr);
    ~TComputerScienceFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

    // Created by the first Prepare.
    QTextEdit* TaskView = nullptr;

    // Options are stored as one digit each, so a task has at most nine.
    static constexpr int MaximumOptionCount = 9;

private:
    std::unique_ptr<Ui::TComputerScienceFrame> ui;
};
