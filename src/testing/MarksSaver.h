#pragma once

#include "ItemMarks.h"
#include "WriteResult.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class AutoSaveWriter;

// Keeps the "Вернуться позже" marks file beside the auto-save: handed the
// marks with each auto-save, it has them written on a worker of its own
// when they changed since their last write, so a slow disk never holds up
// the window. A failed write is reported once for a run of failures and
// tried again with the next auto-save.
class TMarksSaver : public QObject
{
    Q_OBJECT

public:
    explicit TMarksSaver(QObject* parent = nullptr);
    ~TMarksSaver() override;

    // The marks as they stand, beside the auto-save at autoSavePath.
    void Submit(const QString& autoSavePath, const TItemMarks& marks);
    // The next Submit writes whatever the marks (a new build: a file an
    // earlier one left is put right).
    void Forget();
    // Waits until the marks handed over are on disk and reported.
    void Finish();

private:
    void Written(const WriteResult& result);

    std::unique_ptr<AutoSaveWriter> Writer;
    std::optional<TItemMarks> Submitted;
    bool LastFailed = false;
};
