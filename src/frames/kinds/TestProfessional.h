#pragma once

#include "TestBaseFrame.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class TProfessionalFrame;
}

// "Professional": a question with three possible answers, every item in four
// variants of which one is drawn per person.
//
// Option numbers go from the top: 1 to 3 for the three answers (their
// captions carry no number of their own). FocusAnswer goes to the chosen
// answer, else to the first.
class TProfessionalFrame : public TTestFrame
{
    Q_OBJECT

public:
    explicit TProfessionalFrame(QWidget* parent = nullptr);
    ~TProfessionalFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

private:
    QList<QAbstractButton*> AnswerButtons() const;

    std::unique_ptr<Ui::TProfessionalFrame> ui;
};
