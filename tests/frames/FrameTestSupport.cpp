#include "FrameTestSupport.h"

#include <QTest>

QStringList FrameFixture::NumberedStrings(int count)
{
    QStringList strings;
    for (int i = 0; i < count; ++i)
        strings << QStringLiteral("строка %1").arg(i);
    return strings;
}

FrameFixture::FrameFixture(const QString& kind, const QStringList& items, const QString& hint)
    : test(std::make_unique<TTest>(kind, kind, hint, items)), page(std::make_unique<QWidget>())
{
    page->resize(960, 640);
}

TArtifact& FrameFixture::AddRecord(const QString& code, const QStringList& answers,
                                   const QVector<int>& variants)
{
    auto record = std::make_unique<TArtifact>(code, 0);
    record->Answers = answers;
    record->Variants = variants;
    TArtifact& added = *record;
    person.AddArtifact(std::move(record));
    return added;
}

TTestFrame* FrameFixture::Build()
{
    frame = CreateTestFrame(test->Name, page.get());
    if (!frame)
        return nullptr;
    frame->move(14, 55);
    frame->Person = &person;
    frame->Test = test.get();
    frame->Prepare();
    test->Frame = frame;
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return frame;
}
