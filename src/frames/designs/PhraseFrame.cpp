/*
 * Shows a pair of phrases, optionally with a strength for the preference, and converts between the
 * buttons and the stored answer text. A derived frame hands over its controls through
 * AttachControls, and a null confidence group switches all strength handling off. ShowItem takes
 * an answer apart and StoreAnswer puts it together in the same form, digit first and letter last.
 * ConfidenceClick keeps a strength from standing without a phrase.
 */
#include "PhraseFrame.h"

#include "Dialogs.h"
#include "FrameControls.h"
#include "RadioGroup.h"
#include "TestKinds.h"
#include "WrappingRadioButton.h"

#include <QLabel>

QString PhraseALetter()
{
    return QStringLiteral("а");
}

QString PhraseBLetter()
{
    return QStringLiteral("б");
}

TPhraseFrame::TPhraseFrame(QWidget* parent) : TTestFrame(parent) {}

void TPhraseFrame::AttachControls(TWrappingRadioButton* answer1, TWrappingRadioButton* answer2,
                                  TRadioGroup* confidenceGroup, QLabel* hintLabel,
                                  const QStringList& strengthDigits)
{
    // Must run before an item is shown or stored, since the phrase buttons are used without a null
    // check; only confidence and hint may be null.
    phraseA = answer1;
    phraseB = answer2;
    confidence = confidenceGroup;
    hint = hintLabel;
    strengths = strengthDigits;
    if (confidence)
        connect(confidence, &TRadioGroup::Click, this, &TPhraseFrame::ConfidenceClick);
}

void TPhraseFrame::Prepare()
{
    BindItems();
    if (hint) {
        hint->setText(DisplayText(Test ? Test->Hint : QString()));
        // The new hint may need another face, so the frame's texts are fitted again.
        FitFrameTexts(this);
    }
}

void TPhraseFrame::ShowItem(int index)
{
    phraseA->SetCaption(PhraseALetter() + QStringLiteral(") ") + RecordText(index, FirstPhraseRoleName));
    phraseB->SetCaption(PhraseBLetter() + QStringLiteral(") ") + RecordText(index, SecondPhraseRoleName));
    // The old selection goes before the new answer is read. Clearing the group emits no Click, so
    // the guard shows no message here.
    if (confidence)
        confidence->SetItemIndex(-1);
    ClearButtons({phraseA, phraseB});

    const QString answer = StoredAnswer(index);
    if (!confidence) {
        if (answer == PhraseALetter())
            phraseA->setChecked(true);
        else if (answer == PhraseBLetter())
            phraseB->setChecked(true);
        return;
    }
    if (answer.isEmpty())
        return;
    // For "2а" the letter is the last character and the strength the first; with strengths "2",
    // "1", "0" that selects button 0. An unknown digit gives -1 and leaves the strength empty.
    const QString letter = answer.right(1);
    if (letter == PhraseALetter())
        phraseA->setChecked(true);
    else if (letter == PhraseBLetter())
        phraseB->setChecked(true);
    else
        return; // a strength without a phrase (an edited file) is not shown
    // The phrase stands before the strength, so the guard lets it through.
    if (answer.size() == 2)
        confidence->SetItemIndex(strengths.indexOf(answer.left(1)));
}

QList<QAbstractButton*> TPhraseFrame::Phrases() const
{
    return {phraseA, phraseB};
}

QList<QAbstractButton*> TPhraseFrame::Options() const
{
    QList<QAbstractButton*> options = Phrases();
    if (confidence)
        options += confidence->Buttons();
    return options;
}

bool TPhraseFrame::ChooseOption(int number)
{
    return ChooseButton(Options(), number);
}

void TPhraseFrame::FocusAnswer()
{
    // The strength comes next only while it is the one part still missing.
    if (confidence && !ChosenLetter().isEmpty() && confidence->ItemIndex() < 0)
        FocusButtons(confidence->Buttons());
    else
        FocusButtons(Phrases());
}

QString TPhraseFrame::ChosenLetter() const
{
    if (phraseA->isChecked())
        return PhraseALetter();
    if (phraseB->isChecked())
        return PhraseBLetter();
    return QString();
}

void TPhraseFrame::StoreAnswer(int index)
{
    const QString letter = ChosenLetter();
    // Without a phrase the empty text is written, whatever strength is selected.
    if (letter.isEmpty() || !confidence) {
        WriteAnswer(index, letter);
        return;
    }
    // With no strength selected the index is -1 and value gives the empty text, so the letter is
    // stored alone.
    WriteAnswer(index, strengths.value(confidence->ItemIndex()) + letter);
}

void TPhraseFrame::ConfidenceClick()
{
    if (!confidence || phraseA->isChecked() || phraseB->isChecked())
        return;
    ShowMessage(QStringLiteral("Сначала следует ответить на вопрос"));
    // Taking the strength back emits no Click, so this handler does not call itself.
    confidence->SetItemIndex(-1);
}
