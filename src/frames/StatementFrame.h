#pragma once

#include "TestBaseFrame.h"

#include <memory>

namespace Ui {
class TStatementFrame;
}

// The design and behaviour of "DSH-3" and "Psychology 1": one statement per
// item, answered "+" (agree), "0" (unsure) or "-" (disagree).
class TStatementFrame : public TTestFrame
{
public:
    explicit TStatementFrame(QWidget* parent = nullptr);
    ~TStatementFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

private:
    std::unique_ptr<Ui::TStatementFrame> ui;
};
