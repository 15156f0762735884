#pragma once

#include "TestBaseFrame.h"

#include <memory>

namespace Ui {
class TSelfRateFrame;
}

// "Self rate": every point of the self-rating form scored 0, 1 or 2.
//
// Option numbers follow the scores from left to right as the person reads
// them: 1 is "0 баллов", 2 is "1 балл", 3 is "2 балла". FocusAnswer goes to
// the chosen score, else to the first.
class TSelfRateFrame : public TTestFrame
{
    Q_OBJECT

public:
    explicit TSelfRateFrame(QWidget* parent = nullptr);
    ~TSelfRateFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

private:
    std::unique_ptr<Ui::TSelfRateFrame> ui;
};
