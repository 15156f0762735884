#include "TestBaseFrame.h"

#include "TestKinds.h"
#include "WindowLook.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator instance(1u);
    return instance;
}

// An answer record is never created for more than this many items.
constexpr int MaximumItemCount = 255;
} // namespace

QRandomGenerator& VariantGenerator()
{
    return generator();
}

void SeedVariantGenerator(quint32 seed)
{
    generator().seed(seed);
}

TTestFrame::TTestFrame(QWidget* parent) : QFrame(parent)
{
    // Frame texts are 13-pixel "MS Sans Serif"; the designs name "Tahoma"
    // (family only) where a control differs, and inherit the size from here.
    setFont(SansSerifFont(13));
}

TTestFrame::~TTestFrame() = default;

void TTestFrame::Prepare() {}

void TTestFrame::StoreAnswer(int) {}

void TTestFrame::ShowItem(int) {}

bool TTestFrame::ChooseOption(int)
{
    return false;
}

void TTestFrame::FocusAnswer()
{
    setFocus(Qt::OtherFocusReason);
    focusNextChild();
}

void TTestFrame::BindArtifact(int count)
{
    Artifact = nullptr;
    if (!Person || !Test)
        return;
    count = std::clamp(count, 0, MaximumItemCount);
    for (const auto& record : Person->Artifacts) {
        if (record->Code == Test->Name) {
            Artifact = record.get();
            break;
        }
    }
    if (!Artifact) {
        auto created = std::make_unique<TArtifact>(Test->Name, static_cast<std::uint8_t>(count));
        Artifact = created.get();
        Person->AddArtifact(std::move(created));
        return;
    }
    // Never shortened. The two lists are lengthened one by one, so a record
    // whose lists came in with different lengths still has a variant for
    // every item offered.
    while (Artifact->Answers.size() < count)
        Artifact->Answers.append(QString());
    while (Artifact->Variants.size() < count)
        Artifact->Variants.append(0);
}

void TTestFrame::DrawVariants(int count)
{
    if (!Artifact || count < 1)
        return;
    // Entries beyond the test's items belong to answers this program does
    // not offer; they go back to the file as they came.
    const int drawn = std::min(itemCount, static_cast<int>(Artifact->Variants.size()));
    for (int index = 0; index < drawn; ++index) {
        int& variant = Artifact->Variants[index];
        if (variant == 0)
            variant = static_cast<int>(VariantGenerator().bounded(1, count + 1));
    }
}

void TTestFrame::BindItems()
{
    const TTestKind* found = Test ? FindTestKind(Test->Name) : nullptr;
    if (found)
        BindItems(found->RecordSize(), found->VariantCount);
    else
        BindItems(1, 1, 0);
    kind = found;
}

void TTestFrame::BindItems(int recordSize, int blocks)
{
    kind = nullptr;
    const int strings = recordSize * std::max(blocks, 1);
    BindItems(recordSize, blocks, Test && strings > 0 ? static_cast<int>(Test->Items.size()) / strings : 0);
}

void TTestFrame::BindItems(int recordSize, int blocks, int items)
{
    recordLength = std::max(recordSize, 1);
    variantCount = std::max(blocks, 1);
    itemCount = items;
    BindArtifact(itemCount);
    if (variantCount > 1)
        DrawVariants(variantCount);
}

int TTestFrame::RecordStart(int index) const
{
    if (index < 0 || index >= itemCount)
        return -1;
    int variant = 1;
    if (variantCount > 1 && Artifact) {
        variant = Artifact->Variants.value(index, 1);
        if (variant < 1 || variant > variantCount)
            variant = 1;
    }
    return recordLength * (itemCount * (variant - 1) + index);
}

QString TTestFrame::ItemString(int stringIndex) const
{
    if (!Test || stringIndex < 0 || stringIndex >= Test->Items.size())
        return QString();
    return Test->Items.at(stringIndex);
}

QString TTestFrame::RecordText(int index, QStringView roleName, int occurrence) const
{
    const int start = RecordStart(index);
    const int role = kind ? kind->RoleIndex(roleName, occurrence) : -1;
    if (start < 0 || role < 0 || role >= recordLength)
        return QString();
    return DisplayText(ItemString(start + role));
}

QString TTestFrame::StoredAnswer(int index) const
{
    if (!Artifact)
        return QString();
    return Artifact->Answers.value(index);
}

void TTestFrame::WriteAnswer(int index, const QString& answer)
{
    if (!Artifact || index < 0 || index >= Artifact->Answers.size())
        return;
    Artifact->Answers[index] = answer;
}
