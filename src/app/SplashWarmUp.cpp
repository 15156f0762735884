#include "SplashWarmUp.h"

#include "WindowLook.h"

#include <QFontMetrics>

namespace {

std::future<void> WarmUpFonts()
{
    // On Windows this thread ends safely only with Qt's regular expressions
    // interpreted (KeepRegularExpressionsInterpreted).
    return std::async(std::launch::async, [] {
        // Measuring reads the font database and finds the face's fallbacks,
        // both shared by every thread; only the face's engine is made again
        // on the GUI thread.
        QFontMetrics(TahomaFont(13)).height();
    });
}

} // namespace

TSplashWarmUp::TSplashWarmUp()
    : pictures(
          std::async(std::launch::async, [ratio = SplashPixelRatio()] { return ReadSplashPictures(ratio); })),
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
