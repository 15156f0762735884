#pragma once

#include "TestBaseFrame.h"

#include <QStringList>

class QLabel;
class TRadioGroup;
class TWrappingRadioButton;

// What the paired-phrase kinds share: the phrases "а" and "б" on two buttons
// and, for the kinds that rate the preference, its strength in the radio
// group Confidence, guarded by ConfidenceClick.
//
// Answers: the letter of the chosen phrase ("а" or "б", Cyrillic), with the
// strength digit in front when one is chosen ("2а", "1б"); the empty text
// when no phrase is chosen.
class TPhraseFrame : public TTestFrame
{
public:
    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;

    // Runs whenever a strength becomes selected, by a click or by ShowItem:
    // a strength may only stand beside a chosen phrase.
    void ConfidenceClick();

protected:
    explicit TPhraseFrame(QWidget* parent);

    // The designed controls. Without a strength, confidence and hint are
    // null; strengths are the digits of the Confidence buttons in order.
    void AttachControls(TWrappingRadioButton* answer1, TWrappingRadioButton* answer2,
                        TRadioGroup* confidence = nullptr, QLabel* hint = nullptr,
                        const QStringList& strengths = {});

private:
    QString ChosenLetter() const;

    TWrappingRadioButton* phraseA = nullptr;
    TWrappingRadioButton* phraseB = nullptr;
    TRadioGroup* confidence = nullptr;
    QLabel* hint = nullptr;
    QStringList strengths;
};

// The letters of the two phrases, Cyrillic U+0430 and U+0431.
QString PhraseALetter();
QString PhraseBLetter();
