#pragma once

#include "AnswerFile.h"
#include "MainUnit.h"
#include "PersonChoice.h"
#include "ScriptedDialogs.h"
#include "TestUnit.h"
#include "UserInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real windows of the program, for the tests that meet faults through
// them.

// What a user does to start a testing in the main window: the data typed,
// the second position and the third category picked, "Начать
// тестирование" clicked.
inline void StartTesting(TMainForm& form, const QString& lastName = QStringLiteral("Иванов"),
                         const QString& organization = QStringLiteral("МОУ СОШ № 5"))
{
    const auto type = [&form](const char* field, const QString& text) {
        TypeKeys(form.findChild<QLineEdit*>(QLatin1String(field)), text);
    };
    type("LastNameEdit", lastName);
    type("FirstNameEdit", QStringLiteral("Иван"));
    type("PatronymicEdit", QStringLiteral("Иванович"));
    type("OrganizationEdit", organization);
    type("OrganizationCodeEdit", QStringLiteral("12"));
    PickEntry(form.findChild<QComboBox*>(QStringLiteral("PositionComboBox")), 1);
    PickEntry(form.findChild<QComboBox*>(QStringLiteral("CategoryComboBox")), 2);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("StartButton")), Qt::LeftButton);
}

// The personal data as the main window's fields hold them, for a file's
// contents.
inline TPersonalData FieldsData(const TMainForm& form)
{
    const auto text = [&form](const char* field) {
        return form.findChild<QLineEdit*>(QLatin1String(field))->text();
    };
    return {text("FirstNameEdit"),
            text("LastNameEdit"),
            text("PatronymicEdit"),
            text("OrganizationEdit"),
            text("OrganizationCodeEdit"),
            form.findChild<QComboBox*>(QStringLiteral("CategoryComboBox"))->currentText()};
}

// The program's three windows with a testing under way: the testing
// started, and a few answers given.
struct TProgram
{
    explicit TProgram(const QString& organization = QStringLiteral("МОУ СОШ № 5"),
                      const QString& lastName = QStringLiteral("Иванов"))
        : testing(form)
    {
        choice.AttachMainWindow(&form);
        form.AttachWindows(&testing, &choice);
        form.ShowMainWindow();
        StartTesting(form, lastName, organization);
        if (TPerson* person = form.CurrentPerson()) {
            for (const auto& artifact : person->Artifacts) {
                if (!artifact->Answers.isEmpty())
                    artifact->Answers[0] = QStringLiteral("1");
            }
        }
    }

    QLineEdit* Edit(const char* name) const { return form.findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) const { return form.findChild<QPushButton*>(QLatin1String(name)); }

    // Everything the user could see of the testing under way.
    QStringList State() const
    {
        QStringList state;
        for (const char* name :
             {"LastNameEdit", "FirstNameEdit", "PatronymicEdit", "OrganizationEdit", "OrganizationCodeEdit"})
            state << Edit(name)->text();
        for (const char* name : {"PositionComboBox", "CategoryComboBox"})
            state << form.findChild<QComboBox*>(QLatin1String(name))->currentText();
        state << Button("StartButton")->text() << QString::number(Button("SaveButton")->isEnabled())
              << QString::number(form.isVisible()) << QString::number(testing.isVisible());
        if (const TPerson* person = form.CurrentPerson()) {
            state << QString::asprintf("%p", static_cast<const void*>(person)) << person->Position->Name;
            for (const auto& artifact : person->Artifacts)
                state << artifact->Code + u':' + artifact->Answers.join(u',');
        } else {
            state << QStringLiteral("no person");
        }
        return state;
    }

    // The personal data as the fields hold them, for the file's contents.
    TPersonalData Data() const { return FieldsData(form); }

    QTimer* AutoSaveTimer() const { return testing.findChild<QTimer*>(QStringLiteral("AutoSaveTimer")); }

    ScriptedDialogs dialogs;
    TMainForm form;
    TTestForm testing;
    TPersonChoiceForm choice;
};

// The program's windows at a start, as the splash hands over to them.
struct TNextStart
{
    TNextStart() : testing(form)
    {
        choice.AttachMainWindow(&form);
        form.AttachWindows(&testing, &choice);
    }

    ScriptedDialogs dialogs;
    TMainForm form;
    TTestForm testing;
    TPersonChoiceForm choice;
};
