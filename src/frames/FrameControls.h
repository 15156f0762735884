#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>

// Small helpers the frame kinds share for their answer buttons and labels.

// Unchecks every button of the list, also those that exclude each other.
void ClearButtons(const QList<QAbstractButton*>& buttons);
// Index of the checked button of the list, or -1.
int CheckedButton(const QList<QAbstractButton*>& buttons);
// Checks button index of the list; an index outside it checks nothing.
void CheckButton(const QList<QAbstractButton*>& buttons, int index);

// The answer of the kinds with one choice among numbered buttons: "1" for the
// first button, "2" for the second and so on, the empty text for none.
// ShowNumberedAnswer clears the buttons, then checks the one that the whole
// string names; any other string checks nothing.
void ShowNumberedAnswer(const QList<QAbstractButton*>& buttons, const QString& answer);
QString NumberedAnswer(const QList<QAbstractButton*>& buttons);

// A label that is as wide as its text: widened when the face of this machine
// needs more room than the design gave, never narrowed.
void FitLabelWidth(QLabel* label);

// The designs were drawn for faces this machine may not have; a wider face
// must not cut texts off. A fixed label whose text does not fit its box is
// drawn condensed and, if that is not enough, smaller; so is a group box
// caption that does not fit the box's width.
bool LabelTextFits(const QLabel* label);
void FitLabelText(QLabel* label);
bool GroupTitleFits(const QGroupBox* box);
void FitGroupTitle(QGroupBox* box);
// Both, for every label and group box of a frame.
void FitFrameTexts(QWidget* frame);
