#pragma once

#include <QObject>

class QWidget;

// How large the question frames and the main window are drawn, in percent of
// their design: one level for the whole program, in steps from 100 to 200,
// remembered for the user from one run to the next.
class TZoom : public QObject
{
    Q_OBJECT

public:
    static constexpr int Steps[] = {100, 110, 125, 150, 175, 200};
    static constexpr int DesignPercent = 100;

    // Reads the level the user left last time.
    TZoom();

    int Percent() const { return percent; }
    qreal Factor() const { return percent / 100.0; }

    // The step nearest to the level asked for; remembered for the user.
    void SetPercent(int level);
    void ZoomIn();
    void ZoomOut();
    void Reset();

signals:
    void Changed();

private:
    int percent = DesignPercent;
};

// The program's one zoom level.
TZoom& WindowZoom();

// Ctrl+«+», Ctrl+«−», Ctrl+0 and Ctrl with the mouse wheel change the zoom
// anywhere in the window.
void InstallZoomKeys(QWidget* window);
