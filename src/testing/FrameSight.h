#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QScrollArea;
class QWidget;

// Keeps what the person works with inside the visible part of the frame
// areas of the testing window: whatever takes the keyboard focus there is
// scrolled into view, and an item opens with its question and its answer
// controls in view where the frame is taller than the area.
class TFrameSight : public QObject
{
    Q_OBJECT

public:
    explicit TFrameSight(QObject* parent = nullptr);

    // The areas whose focus is followed; those of a previous build go.
    void Watch(const QVector<QScrollArea*>& areas);

    // Scrolls the area so that the frame's question and answer controls are
    // in view, as many of them as the area holds, the question first; then
    // the focus, if it is in the frame.
    void OpenItem(QScrollArea* area, QWidget* frame);
    // Scrolls the widget into view if it stands in a watched area; of one
    // larger than the area, as much as the area holds from its top left.
    void Reveal(QWidget* widget);

    // Room left around a control brought into view.
    static constexpr int Margin = 4;

signals:
    // A watched area got a new size: the frame in it may need another
    // layout.
    void AreaResized(QScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* AreaOf(const QWidget* widget) const;

    QVector<QPointer<QScrollArea>> watched;
};
