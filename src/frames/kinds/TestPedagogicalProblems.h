#pragma once

#include "TestBaseFrame.h"

#include <memory>

class QAbstractButton;

class QTextEdit;

namespace Ui {
class TPedagogicalProblemsFrame;
}

// "Pedagogical problems": a pedagogical situation with six possible actions,
// every item in two variants of which one is drawn per person.
//
// Option numbers are those the actions show, "1)" to "6)"; FocusAnswer goes
// to the chosen action, else to the first. Tab reads the situation first,
// then reaches the actions.
class TPedagogicalProblemsFrame : public TTestFrame
{
    Q_OBJECT

public:
    explicit TPedagogicalProblemsFrame(QWidget* parent = nullptr);
    ~TPedagogicalProblemsFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

    // Created by the first Prepare.
    QTextEdit* SituationView = nullptr;

private:
    QList<QAbstractButton*> AnswerButtons() const;

    std::unique_ptr<Ui::TPedagogicalProblemsFrame> ui;
};
