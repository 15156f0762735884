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
class TPedagogicalProblemsFrame : public TTestFrame
{
public:
    explicit TPedagogicalProblemsFrame(QWidget* parent = nullptr);
    ~TPedagogicalProblemsFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

    // Created by the first Prepare.
    QTextEdit* SituationView = nullptr;

private:
    QList<QAbstractButton*> AnswerButtons() const;

    std::unique_ptr<Ui::TPedagogicalProblemsFrame> ui;
};
