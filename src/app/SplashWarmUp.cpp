#include "SplashWarmUp.h"

#include "WindowLook.h"

#include <QFontMetrics>

namespace {

// Qt for Windows is not safe to read its font database or decode the
// pictures on a second thread while the GUI thread starts up: the program
// crashed on the warm-up's thread in about one start of three under wine.
// There the GUI thread does both itself, as before.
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
