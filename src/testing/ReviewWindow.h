#pragma once

#include "AnswerReview.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeView;

// "Обзор ответов": the review of the whole testing in a window of its own
// beside the testing window, not modal, so the person can look at it and
// go on answering. Enter or a double-click on a row goes to that item (a
// tab's or a test's row to its first item); Esc closes the window.
class TReviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TReviewWindow(QWidget* testingWindow);

    TAnswerReviewModel& model() { return reviewModel; }
    QTreeView* tree() const { return Tree; }

    // Shows the contents with the row of current selected, sized to fit the
    // screen of the testing window, and gives the tree the focus.
    void Open(TReviewContents contents, const TReviewPlace& current);
    // New states while the window is open; the current row stays.
    void Refresh(TReviewContents contents);
    // The text size follows the program's zoom (100 for the design), and
    // the window grows with it where the screen has room.
    void SetZoomPercent(int percent);

    static constexpr int DesignWidth = 720;
    static constexpr int DesignHeight = 520;

signals:
    // The person chose a row: show that place.
    void PlaceChosen(int group, int test, int item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(const QModelIndex& index);
    void FitToScreen();

    TAnswerReviewModel reviewModel;
    QTreeView* Tree = nullptr;
    QLabel* KeysLabel = nullptr;
    QPushButton* CloseButton = nullptr;
    QFont DesignFont;
    int ZoomPercent = 100;
};
