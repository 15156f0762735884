#include "TestBaseFrame.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator instance(1u);
    return instance;
}
} // namespace

QRandomGenerator& VariantGenerator()
{
    return generator();
}

void SeedVariantGenerator(quint32 seed)
{
    generator().seed(seed);
}

TTestFrame::TTestFrame(QWidget* parent) : QFrame(parent) {}

TTestFrame::~TTestFrame() = default;

void TTestFrame::Prepare() {}

void TTestFrame::StoreAnswer(int) {}

void TTestFrame::ShowItem(int) {}

void TTestFrame::BindArtifact(int count)
{
    Artifact = nullptr;
    count = std::clamp(count, 0, 255);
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
    while (Artifact->Answers.size() < count) {
        Artifact->Answers.append(QString());
        Artifact->Variants.append(0);
    }
}

void TTestFrame::DrawVariants(int variantCount)
{
    for (int& variant : Artifact->Variants) {
        if (variant == 0)
            variant = static_cast<int>(VariantGenerator().bounded(1, variantCount + 1));
    }
}
