#include "SplashWarmUp.h"

#include "WindowLook.h"

#include <QFontMetrics>

TSplashWarmUp::TSplashWarmUp()
    : pictures(
          std::async(std::launch::async, [ratio = SplashPixelRatio()] { return ReadSplashPictures(ratio); })),
      fonts(std::async(std::launch::async, [] {
          // Measuring reads the font database and finds the face's
          // fallbacks, both shared by every thread; only the face's engine
          // is made again on the GUI thread.
          QFontMetrics(TahomaFont(13)).height();
      }))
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
