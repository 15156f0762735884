#pragma once

// What the benchmarks of the testing window share: a host that writes the
// auto-save as the main window does, dialogs that never wait for a person,
// and the largest position of the real catalogue.

#include "AnswerFile.h"
#include "Catalogue.h"
#include "Dialogs.h"
#include "DurableSave.h"
#include "ItemBanks.h"
#include "TestFormHost.h"
#include "WindowLook.h"

#include <QApplication>

#include <cstdio>

namespace TestingWindowBench {

class Host : public ITestFormHost
{
public:
    QString path;
    const TPerson* person = nullptr;
    TPersonalData data{QStringLiteral("Алёна"),
                       QStringLiteral("Салтыкова-Щедрина"),
                       QStringLiteral("Петровна"),
                       QStringLiteral("Школа № 12"),
                       QString(),
                       QString()};
    // How many auto-saves were asked for.
    int writes = 0;

    QString AutoSaveFilePath() override { return path; }
    QByteArray AutoSaveContents() override
    {
        ++writes;
        return person ? AnswerFile::Contents(data, *person) : QByteArray();
    }
    DurableWrite AutoSaveWriter() override { return &SaveDurably; }
    bool SaveAnswers() override { return true; }
    void ShowMainWindow() override {}
};

// Boxes are written to the error output and answered at once.
class SilentDialogs : public IDialogs
{
public:
    void ShowMessage(const QString& text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool AskYesNo(const QString&) override { return false; }
    Reply AskYesNoOr(const QString&, const QString&) override { return Reply::No; }
    void ShowError(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    QString GetOpenFileName(const QString&, const QString&) override { return QString(); }
    TAnswer Ask(const QString&, const QString&, TChoices) override { return TAnswer::Cancel; }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    void ShowReceipt(const QString& text, const QString&, const QString&) override { ShowMessage(text); }
};

// The application as the benchmarks run it: offscreen unless a platform is
// named, text measured with the program's font mapping, and boxes answered
// at once, for as long as it lives.
class Application
{
public:
    Application(int& argc, char* argv[]) : application(argc, argv)
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        InstallFontSubstitutions();
        InstallDialogs(&dialogs);
    }
    ~Application() { InstallDialogs(nullptr); }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    static bool ChooseOffscreen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    // Before the application, which reads the platform.
    bool platformChosen = ChooseOffscreen();
    QApplication application;
    SilentDialogs dialogs;
};

// The real catalogue with its banks; null and a message when the banks
// cannot be read. Otherwise the position with the most tests, and their
// number in testCount.
inline const TPosition* LargestPosition(int& testCount)
{
    const QString error = LoadItemBanks();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    BuildCatalogue(ItemBanks());
    const TPosition* largest = nullptr;
    testCount = 0;
    for (const auto& position : Positions()) {
        int count = 0;
        for (const auto& group : position->Groups)
            count += int(group->Tests.size());
        if (count > testCount) {
            largest = position.get();
            testCount = count;
        }
    }
    return largest;
}

} // namespace TestingWindowBench
