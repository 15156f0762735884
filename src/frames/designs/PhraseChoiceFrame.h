#pragma once

#include "PhraseFrame.h"

#include <memory>

namespace Ui {
class TPhraseChoiceFrame;
}

// The design of "DSH-2" and "Educational process": two instruction labels
// and the pair of phrases; the choice of a phrase is the whole answer.
class TPhraseChoiceFrame : public TPhraseFrame
{
    Q_OBJECT

public:
    ~TPhraseChoiceFrame() override;

protected:
    // The two kinds differ only in the texts of Label3 and Label4.
    TPhraseChoiceFrame(QWidget* parent, const QString& instruction, const QString& note);

private:
    std::unique_ptr<Ui::TPhraseChoiceFrame> ui;
};
