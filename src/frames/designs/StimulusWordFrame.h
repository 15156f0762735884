#pragma once

#include "TestBaseFrame.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class TStimulusWordFrame;
}

// The design and behaviour of "DSH-4" and "Psychology 2": a stimulus word
// with three characteristics, of which the user picks the one that fits best.
//
// Option numbers are those the characteristics show, "1)" to "3)"; the focus
// of FocusAnswer goes to the chosen one, else to the first.
class TStimulusWordFrame : public TTestFrame
{
    Q_OBJECT

public:
    explicit TStimulusWordFrame(QWidget* parent = nullptr);
    ~TStimulusWordFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

private:
    QList<QAbstractButton*> AnswerButtons() const;

    std::unique_ptr<Ui::TStimulusWordFrame> ui;
};
