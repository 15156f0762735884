#pragma once

#include "TestBaseFrame.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class TStimulusWordFrame;
}

// The design and behaviour of "DSH-4" and "Psychology 2": a stimulus word
// with three characteristics, of which the user picks the one that fits best.
class TStimulusWordFrame : public TTestFrame
{
public:
    explicit TStimulusWordFrame(QWidget* parent = nullptr);
    ~TStimulusWordFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

private:
    QList<QAbstractButton*> AnswerButtons() const;

    std::unique_ptr<Ui::TStimulusWordFrame> ui;
};
