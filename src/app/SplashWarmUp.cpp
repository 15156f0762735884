#include "SplashWarmUp.h"

#include "WindowLook.h"

#include <QFontDatabase>
#include <QFontMetrics>

TSplashWarmUp::TSplashWarmUp()
    : pictures(
          std::async(std::launch::async, [ratio = SplashPixelRatio()] { return ReadSplashPictures(ratio); })),
      fonts(std::async(std::launch::async, [] {
          // The database and the fallbacks it finds for a face are shared
          // by every thread; only the face's engine is made again on the
          // GUI thread.
          QFontDatabase::families();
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
