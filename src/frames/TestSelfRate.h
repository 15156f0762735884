#pragma once

#include "TestBaseFrame.h"

#include <memory>

namespace Ui {
class TSelfRateFrame;
}

// "Self rate": every point of the self-rating form scored 0, 1 or 2.
class TSelfRateFrame : public TTestFrame
{
public:
    explicit TSelfRateFrame(QWidget* parent = nullptr);
    ~TSelfRateFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

private:
    std::unique_ptr<Ui::TSelfRateFrame> ui;
};
