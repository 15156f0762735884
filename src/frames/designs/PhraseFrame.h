#pragma once

#include "TestBaseFrame.h"

#include <QStringList>

class QAbstractButton;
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
//
// Option numbers, in the order a person reads the frame: 1 is phrase "а",
// 2 phrase "б", and the strengths follow left to right ("2", "1", "0" are 3,
// 4, 5; "2", "1" are 3, 4 where there is no "0"). A strength chosen before a
// phrase meets the guard, as a click does. FocusAnswer goes to the chosen
// phrase, or to the first strength when a phrase is chosen and no strength
// yet, else to phrase "а".
class TPhraseFrame : public TTestFrame
{
    Q_OBJECT

public:
    void Prepare() override;
    void StoreAnswer(int index) override;
    void ShowItem(int index) override;
    bool ChooseOption(int number) override;
    void FocusAnswer() override;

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
    QList<QAbstractButton*> Phrases() const;
    // The phrases, then the strengths.
    QList<QAbstractButton*> Options() const;

    TWrappingRadioButton* phraseA = nullptr;
    TWrappingRadioButton* phraseB = nullptr;
    TRadioGroup* confidence = nullptr;
    QLabel* hint = nullptr;
    QStringList strengths;
};

// The letters of the two phrases, Cyrillic U+0430 and U+0431.
QString PhraseALetter();
QString PhraseBLetter();
