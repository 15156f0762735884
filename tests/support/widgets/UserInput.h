#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>

// What a user does with the keys and the mouse, as the window tests play it.

// Types text into widget one key at a time, each with the key its letter
// is on, as a keyboard sends it.
inline void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Opens the drop-down list and picks entry index with the keys.
inline void PickEntry(QComboBox* combo, int index)
{
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

// Clicks the first option of every button set shown in frame, twice over:
// a strength may only be taken once a phrase is chosen.
inline void ClickFirstOptionOfEverySet(QWidget* frame)
{
    for (int pass = 0; pass < 2; ++pass) {
        QList<QWidget*> sets;
        for (auto* button : frame->findChildren<QRadioButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || sets.contains(button->parentWidget()))
                continue;
            sets << button->parentWidget();
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        }
    }
}
