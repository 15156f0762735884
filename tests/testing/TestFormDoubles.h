#pragma once

// Doubles for driving the testing window without the main window or the real
// question frames: a host that records what the window asks of it, a frame
// whose "answer control" is a line edit, and small positions built in code.

#include "CheckListBox.h"
#include "Commons.h"
#include "ScriptedDialogs.h"
#include "TestBaseFrame.h"
#include "TestFormHost.h"
#include "TestUnit.h"
#include "UserInput.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>

// Every call the window makes of the host, in order; AutoSaveContents keeps
// a copy of the person's answers as they stood when the auto-save was made.
// The auto-save's "disk" is a list of what the worker wrote, with scripted
// results.
class FakeHost : public ITestFormHost
{
public:
    QStringList calls;
    QString path = QStringLiteral("/nonexistent/Evaluation.tmp");
    // Taken in order by the worker; success when empty. Scripted before
    // the writes that take them.
    QList<WriteResult> writeResults;
    TPerson* person = nullptr;
    QList<QList<QStringList>> written; // per auto-save made: per record, its answers
    const QWidget* window = nullptr;
    QList<bool> windowVisibleAtShowMain;
    std::function<void()> onSave;
    // False plays a save that stops because there is no desktop folder.
    bool saveStarts = true;

    QString AutoSaveFilePath() override
    {
        calls << QStringLiteral("AutoSaveFilePath");
        return path;
    }
    QByteArray AutoSaveContents() override
    {
        calls << QStringLiteral("AutoSaveContents");
        QList<QStringList> answers;
        if (person) {
            for (const auto& record : person->Artifacts)
                answers << record->Answers;
        }
        written << answers;
        return QByteArray::number(written.size());
    }
    DurableWrite AutoSaveWriter() override
    {
        return [this](const QString& target, const QByteArray& contents) {
            return WriteToDisk(target, contents);
        };
    }
    // What reached the disk: "<path> <number of the auto-save made>".
    QStringList diskWrites() const
    {
        const std::lock_guard<std::mutex> guard(diskLock);
        return disk;
    }
    bool SaveAnswers() override
    {
        calls << QStringLiteral("SaveAnswers");
        if (onSave)
            onSave();
        return saveStarts;
    }
    void ShowMainWindow() override
    {
        calls << QStringLiteral("ShowMainWindow");
        if (window)
            windowVisibleAtShowMain << window->isVisible();
    }

private:
    // On the window's worker thread.
    WriteResult WriteToDisk(const QString& target, const QByteArray& contents)
    {
        const std::lock_guard<std::mutex> guard(diskLock);
        disk << target + QLatin1Char(' ') + QString::fromLatin1(contents);
        return writeResults.isEmpty() ? WriteResult::Success() : writeResults.takeFirst();
    }

    mutable std::mutex diskLock;
    QStringList disk;
};

// One item per item string. The line edit stands for the frame's answer
// controls: what is typed there reaches the record only through StoreAnswer.
class FakeFrame : public TTestFrame
{
public:
    FakeFrame(QWidget* parent, QStringList& log) : TTestFrame(parent), Log(log)
    {
        setObjectName(QStringLiteral("FakeFrame"));
        resize(932, 570);
        AnswerEdit = new QLineEdit(this);
        AnswerEdit->setObjectName(QStringLiteral("AnswerEdit"));
        AnswerEdit->setGeometry(10, 10, 200, 24);
    }

    void Prepare() override
    {
        Log << QStringLiteral("Prepare ") + Test->Name;
        BindItems(1, 1);
    }
    void StoreAnswer(int index) override
    {
        Log << QStringLiteral("Store %1 %2").arg(Test->Name).arg(index);
        Artifact->Answers[index] = AnswerEdit->text();
    }
    void ShowItem(int index) override
    {
        Log << QStringLiteral("Show %1 %2").arg(Test->Name).arg(index);
        ShownItem = index;
        AnswerEdit->setText(Artifact->Answers.value(index));
    }

    QLineEdit* AnswerEdit = nullptr;
    int ShownItem = -1;
    QStringList& Log;
};

// A frame kind with numbered option rows, as the real kinds have: the
// answer is the number of the option chosen, and the keyboard hooks pick
// and focus the rows.
class OptionFrame : public TTestFrame
{
public:
    static constexpr int OptionCount = 3;

    explicit OptionFrame(QWidget* parent) : TTestFrame(parent)
    {
        setObjectName(QStringLiteral("OptionFrame"));
        resize(932, 570);
        for (int n = 1; n <= OptionCount; ++n) {
            auto* row = new QRadioButton(QStringLiteral("%1) вариант %1").arg(n), this);
            row->setObjectName(QStringLiteral("Option%1").arg(n));
            row->setGeometry(10, 40 * n, 400, 30);
            Rows << row;
        }
    }

    void Prepare() override { BindItems(1, 1); }
    void StoreAnswer(int index) override
    {
        QString answer;
        for (int n = 0; n < Rows.size(); ++n) {
            if (Rows[n]->isChecked())
                answer = QString::number(n + 1);
        }
        WriteAnswer(index, answer);
    }
    void ShowItem(int index) override
    {
        const int chosen = StoredAnswer(index).toInt();
        for (QRadioButton* row : std::as_const(Rows))
            row->setAutoExclusive(false);
        for (int n = 0; n < Rows.size(); ++n)
            Rows[n]->setChecked(n + 1 == chosen);
        for (QRadioButton* row : std::as_const(Rows))
            row->setAutoExclusive(true);
    }
    bool ChooseOption(int number) override
    {
        if (number < 1 || number > Rows.size())
            return false;
        Rows[number - 1]->click();
        return true;
    }
    void FocusAnswer() override { Rows.front()->setFocus(Qt::OtherFocusReason); }

    QList<QRadioButton*> Rows;
};

inline TTestForm::FrameFactory OptionFrameFactory()
{
    return [](const QString&, QWidget* parent) -> TTestFrame* { return new OptionFrame(parent); };
}

// Makes fake frames for every name except those listed as unknown.
inline TTestForm::FrameFactory FakeFrameFactory(QStringList& log, const QStringList& unknownNames = {})
{
    return [&log, unknownNames](const QString& name, QWidget* parent) -> TTestFrame* {
        if (unknownNames.contains(name))
            return nullptr;
        return new FakeFrame(parent, log);
    };
}

inline std::unique_ptr<TTest> MakeTest(const QString& name, const QString& caption, int items)
{
    QStringList strings;
    for (int i = 0; i < items; ++i)
        strings << QStringLiteral("%1, пункт %2").arg(name).arg(i + 1);
    return std::make_unique<TTest>(name, caption, QString(), strings);
}

// A battery of three tabs: one test, three tests of 2, 3 and 1 items, one test.
inline TPosition& BuildBatteryPosition(const QString& name = QStringLiteral("Батарея"))
{
    TPosition& position = TPosition::Create(name, name);
    auto knowledge = std::make_unique<TTestGroup>("Knowledge", "Знания", "Первая строка\rВторая строка");
    knowledge->AddTest(MakeTest("Professional", "Профессиональные знания", 2));
    auto qualities = std::make_unique<TTestGroup>("Qualities", "Качества", "Подсказка о качествах\r\nвторая");
    qualities->AddTest(MakeTest("A", "Тест А", 2));
    qualities->AddTest(MakeTest("B", "Тест Б", 3));
    qualities->AddTest(MakeTest("C", "Тест В", 1));
    auto rating = std::make_unique<TTestGroup>("Rating", "Оценка", "Оценка себя");
    rating->AddTest(MakeTest("Self rate", "Самооценка", 2));
    position.AddGroup(std::move(knowledge));
    position.AddGroup(std::move(qualities));
    position.AddGroup(std::move(rating));
    return position;
}

// Another shape: two tabs, two tests on the first.
inline TPosition& BuildSmallPosition(const QString& name = QStringLiteral("Малая"))
{
    TPosition& position = TPosition::Create(name, name);
    auto first = std::make_unique<TTestGroup>("Qualities", "Умения", "Про умения");
    first->AddTest(MakeTest("X", "Тест Икс", 1));
    first->AddTest(MakeTest("Y", "Тест Игрек", 2));
    auto second = std::make_unique<TTestGroup>("Rating", "Итог", "");
    second->AddTest(MakeTest("Z", "Тест Зет", 1));
    position.AddGroup(std::move(first));
    position.AddGroup(std::move(second));
    return position;
}

// Chooses something in the frame on screen the way a user does: the first
// button of every button set, the first entry of every check list.
inline void AnswerWithTheMouse(QWidget* frame)
{
    for (auto* list : frame->findChildren<TCheckListBox*>()) {
        if (list->isVisible() && list->count() > 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
    }
    ClickFirstOptionOfEverySet(frame);
}

// What the testing-window tests start from: the scripted dialogs, a fake
// host, the battery position with a person for it, and the window with fake
// frames that log what is asked of them.
class TestFormFixture
{
protected:
    void SetUp()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        log.clear();
        host = std::make_unique<FakeHost>();
        battery = &BuildBatteryPosition();
        person = std::make_unique<TPerson>(battery->Name);
        host->person = person.get();
        form = std::make_unique<TTestForm>(*host);
        host->window = form.get();
        form->SetFrameFactory(FakeFrameFactory(log));
    }
    void TearDown()
    {
        form.reset();
        person.reset();
        host.reset();
        dialogs.reset();
        ClearPositions();
    }

    template <typename T> T* child(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    QTabWidget* tabs() const { return child<QTabWidget>("TestGroupsControl"); }

    std::unique_ptr<ScriptedDialogs> dialogs;
    QStringList log;
    std::unique_ptr<FakeHost> host;
    TPosition* battery = nullptr;
    std::unique_ptr<TPerson> person;
    std::unique_ptr<TTestForm> form;
};
