#pragma once

#include "Commons.h"
#include "TestBaseFrame.h"
#include "TestFrames.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// A person, one test and the frame of its kind, built the way the testing
// window builds them: parent page, Person and Test set, then Prepare.
struct FrameFixture
{
    // Item strings "строка 0", "строка 1", ... (count of them).
    static QStringList NumberedStrings(int count);

    FrameFixture(const QString& kind, const QStringList& items, const QString& hint = QString());
    // Adds a record to the person before the frame is prepared.
    TArtifact& AddRecord(const QString& code, const QStringList& answers, const QVector<int>& variants);
    // Creates the frame, prepares it and shows the page.
    TTestFrame* Build();

    TPerson person{QStringLiteral("Учитель")};
    std::unique_ptr<TTest> test;
    std::unique_ptr<QWidget> page;
    TTestFrame* frame = nullptr;
};
