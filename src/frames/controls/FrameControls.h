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

// Keyboard answering. ChooseButton picks button number (1 for the first of
// the list) as a click on it would, the focus moving there; false when the
// list has no button of that number. FocusButtons puts the focus on the
// checked button of the list, or on the first.
bool ChooseButton(const QList<QAbstractButton*>& buttons, int number);
void FocusButtons(const QList<QAbstractButton*>& buttons);
// Focus that a key of the testing window hands on is keyboard focus, so the
// control shows it.
void FocusControl(QWidget* control);

// A label that is as wide as its text: widened when the face of this machine
// needs more room than the design gave, never narrowed.
void FitLabelWidth(QLabel* label);

// The designs were drawn for faces this machine may not have; a wider face
// must not cut texts off. Labels whose texts do not fit their boxes are drawn
// condensed and, if that is not enough, smaller; so is a group box caption
// that does not fit the box's width.
//
// The labels of one face in one panel are fitted together: they all get the
// largest face that lets every one of them fit, so a panel's texts never mix
// a condensed small face with the designed one.
bool LabelTextFits(const QLabel* label);
void FitLabelTexts(const QList<QLabel*>& labels);
bool GroupTitleFits(const QGroupBox* box);
void FitGroupTitle(QGroupBox* box);
// Both, for every label and group box of a frame; again whenever a text of
// the frame changes (a hint set from the test).
void FitFrameTexts(QWidget* frame);
