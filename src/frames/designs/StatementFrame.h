#pragma once

#include "TestBaseFrame.h"

#include <memory>

namespace Ui {
class TStatementFrame;
}

// The design and behaviour of "DSH-3" and "Psychology 1": one statement per
// item, answered "+" (agree), "0" (unsure) or "-" (disagree).
//
// Option numbers follow the signs from left to right as the person reads
// them: 1 is "+", 2 is "0", 3 is "-". FocusAnswer goes to the chosen sign,
// else to "+".
class TStatementFrame : public TTestFrame
{
    Q_OBJECT

public:
    explicit TStatementFrame(QWidget* parent = nullptr);
    ~TStatementFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

private:
    std::unique_ptr<Ui::TStatementFrame> ui;
};
