#pragma once

#include "TestBaseFrame.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class TProfessionalFrame;
}

// "Professional": a question with three possible answers, every item in four
// variants of which one is drawn per person.
class TProfessionalFrame : public TTestFrame
{
public:
    explicit TProfessionalFrame(QWidget* parent = nullptr);
    ~TProfessionalFrame() override;

    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

private:
    QList<QAbstractButton*> AnswerButtons() const;

    std::unique_ptr<Ui::TProfessionalFrame> ui;
};
