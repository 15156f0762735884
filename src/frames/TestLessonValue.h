/*
 * A phrase frame owning its form; the destructor is defined elsewhere because unique_ptr needs the
 * complete form type to delete it.
 */
#pragma once

#include "PhraseFrame.h"

#include <memory>

namespace Ui {
class TLessonValueFrame;
}

// "Lesson value"
class TLessonValueFrame : public TPhraseFrame
{
public:
    explicit TLessonValueFrame(QWidget* parent = nullptr);
    ~TLessonValueFrame() override;

private:
    std::unique_ptr<Ui::TLessonValueFrame> ui;
};
