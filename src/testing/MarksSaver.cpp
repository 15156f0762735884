/*
 * Passes the marks to a background writer only when they differ from the set last handed over. A
 * failed write clears that remembered set, so the next Submit writes even unchanged marks.
 */
#include "MarksSaver.h"

#include "AutoSaveWriter.h"
#include "Dialogs.h"
#include "ItemMarksFile.h"

TMarksSaver::TMarksSaver(QObject* parent)
    : QObject(parent), Writer(std::make_unique<AutoSaveWriter>(&ItemMarksFile::Write))
{
    // The quiet flag goes unused: Written decides from LastFailed whether a failure shows a box.
    connect(Writer.get(), &AutoSaveWriter::Written, this,
            [this](const WriteResult& result, bool) { Written(result); });
}

// The writer finishes what waits before it goes.
TMarksSaver::~TMarksSaver() = default;

void TMarksSaver::Submit(const QString& autoSavePath, const TItemMarks& marks)
{
    if (Submitted == marks)
        return;
    Submitted = marks;
    Writer->Submit(ItemMarksFile::PathBeside(autoSavePath), ItemMarksFile::Contents(marks), false);
}

void TMarksSaver::Forget()
{
    Submitted.reset();
}

void TMarksSaver::Finish()
{
    Writer->Finish();
}

void TMarksSaver::Written(const WriteResult& result)
{
    if (!result) {
        Submitted.reset();
        if (!LastFailed)
            Dialogs().ShowError(result.ErrorDescription);
    }
    LastFailed = !result;
}
