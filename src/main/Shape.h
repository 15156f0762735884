#pragma once

#include <QWidget>

// A rounded rectangle filled with the tooltip colour: the body of the start
// balloon. A right-click on it reports ContextPopup, which closes the balloon.
class TShape : public QWidget
{
    Q_OBJECT

public:
    explicit TShape(QWidget* parent = nullptr);

signals:
    void ContextPopup();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
