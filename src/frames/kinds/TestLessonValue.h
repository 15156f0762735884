#pragma once

#include "PhraseFrame.h"

#include <memory>

namespace Ui {
class TLessonValueFrame;
}

// "Lesson value": pairs of phrases; the user picks the one that fits better
// and rates the preference 2 or 1.
class TLessonValueFrame : public TPhraseFrame
{
    Q_OBJECT

public:
    explicit TLessonValueFrame(QWidget* parent = nullptr);
    ~TLessonValueFrame() override;

private:
    std::unique_ptr<Ui::TLessonValueFrame> ui;
};
