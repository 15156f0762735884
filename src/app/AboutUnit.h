#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace Ui {
class AboutForm;
}

// What the splash hands over to: the main window.
class ISplashHost
{
public:
    virtual ~ISplashHost() = default;

    // Offers to resume from the auto-save file, if there is one.
    virtual void OfferResume() = 0;
    virtual void ShowMainWindow() = 0;
};

// The splash's pictures as images, which any thread may decode: the emblem
// drawn for a screen of the given pixel ratio and every version of the
// application icon.
struct TSplashPictures
{
    QImage Symbol;
    QList<QImage> Icon;
};
TSplashPictures ReadSplashPictures(qreal devicePixelRatio);
// The ratio they are read for: the primary screen's. On the GUI thread.
qreal SplashPixelRatio();

// The splash: the program's emblem and title, shown alone at start-up until
// the user presses any key or clicks the emblem. Its creation makes the
// application icon.
class TAboutForm : public QWidget
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);
    // With the pictures from elsewhere (decoded on another thread while the
    // splash's controls are made); asked for once, when they are put in.
    explicit TAboutForm(const std::function<TSplashPictures()>& pictures, QWidget* parent = nullptr);
    ~TAboutForm() override;

    void AttachMainWindow(ISplashHost* host);

    // Shows the splash centred on the desktop, fitted to its screen.
    void ShowSplash();

    // The splash at its designed size where that fits the available area,
    // otherwise scaled down as a whole (places, pictures and fonts) to the
    // largest size that fits, keeping its proportions.
    void FitInto(const QSize& available);

    // The hand-over: hides the splash, offers the resume and shows the main
    // window. Runs once; later calls do nothing.
    void SymbolClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The splash is left by a key or a click on the emblem only; closed by
    // other means it would leave the program running with no window.
    void closeEvent(QCloseEvent* event) override;
    // Key presses reach the splash before any of its controls, and a click
    // on the emblem hands over.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const TSplashPictures& pictures);
    void FormKeyDown(int key);

    std::unique_ptr<Ui::AboutForm> ui;
    // The designed places and character heights, the measure of any fit.
    QList<std::pair<QWidget*, QRect>> designedPlaces;
    QList<std::pair<QWidget*, int>> designedFonts;
    ISplashHost* host = nullptr;
    bool handedOver = false;
    // Keeps the rest of the key that handed over (its auto-repeats while it
    // is held, its release) from the windows that follow.
    std::unique_ptr<QObject> heldKeyGuard;
};
