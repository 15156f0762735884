#include "SplashWarmUp.h"

#include "WindowLook.h"

#include <QFontMetrics>

namespace {

// Under wine the program crashed on a warm-up thread in about one start of
// three, and still now and then with the fonts left to the GUI thread; the
// cause in Qt for Windows or its MinGW run-time was not found. There the
// GUI thread reads the fonts and decodes the pictures itself, as before.
#ifdef Q_OS_WIN
constexpr std::launch WarmUpLaunch = std::launch::deferred;
#else
constexpr std::launch WarmUpLaunch = std::launch::async;
#endif

std::future<void> WarmUpFonts()
{
    if (WarmUpLaunch != std::launch::async)
        return {};
    return std::async(std::launch::async, [] {
        // Measuring reads the font database and finds the face's fallbacks,
        // both shared by every thread; only the face's engine is made again
        // on the GUI thread.
        QFontMetrics(TahomaFont(13)).height();
    });
}

} // namespace

TSplashWarmUp::TSplashWarmUp()
    : pictures(std::async(WarmUpLaunch, [ratio = SplashPixelRatio()] { return ReadSplashPictures(ratio); })),
      fonts(WarmUpFonts())
{
}

TSplashWarmUp::~TSplashWarmUp()
{
    if (fonts.valid())
        fonts.wait();
    if (pictures.valid())
        pictures.wait();
}

TSplashPictures TSplashWarmUp::TakePictures()
{
    return pictures.get();
}
