#pragma once

#include <QRadioButton>
#include <QTextLayout>

#include <memory>

// A radio button whose caption wraps at word boundaries within the button's
// width. It keeps everything else of a plain radio button: keyboard focus,
// arrow keys within its group, Space, and auto-exclusiveness among the
// buttons of one parent. A click anywhere on the button, the text included,
// selects it.
//
// A caption that does not fit the button's height even when wrapped is drawn
// in a smaller size, so a long option is always readable in full; one that
// would not fit even at the smallest size also shows whole as the button's
// tool tip.
class TWrappingRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TWrappingRadioButton(QWidget* parent = nullptr);
    explicit TWrappingRadioButton(const QString& text, QWidget* parent = nullptr);

    // Sets a caption that comes from the data: an '&' in it is shown as it
    // stands instead of making a shortcut. A screen reader names the button
    // by the same text.
    void SetCaption(const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Where the caption is drawn, and the font it is drawn in.
    QRect TextRect() const;
    QFont CaptionFont() const;

    // Smallest character height a long caption is shrunk to.
    static constexpr int SmallestPixelSize = 9;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // How the caption is drawn at the button's present size; measuring a
    // long wrapped text is costly, so it is kept until text, size or face
    // change.
    struct TCaptionLayout
    {
        QString Text;
        QSize Size;
        QFont BaseFont;
        QFont Font;
        QRect TextRect;
        bool CutOff = false;
        // The lines of the caption, relative to TextRect.
        std::shared_ptr<QTextLayout> Lines;
    };
    const TCaptionLayout& CaptionLayout() const;

    int IndicatorWidth() const;
    int IndicatorHeight() const;
    int TextLeft() const;
    QString PlainText() const;
    // Breaks the caption into lines of the width; returns their height.
    int LayOut(QTextLayout& lines, const QFont& font, int width) const;
    int TextHeight(const QFont& font, int width) const;
    void UpdateOverflowTip();

    mutable TCaptionLayout layout;
    mutable bool layoutValid = false;
};
