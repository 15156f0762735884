#pragma once

#include "AboutUnit.h"

#include <future>

// What the splash needs that other threads can make ready while the GUI
// thread builds it: its pictures decoded (with the image plugins loaded),
// and the font database read with the program's face resolved, which the
// first text drawn would otherwise wait for (about ten milliseconds, most
// of the way from the toolkit's start to the splash's first paint).
// Started once the toolkit is up with the program's face and font
// substitutions, which the threads only read; the destructor waits for
// both.
class TSplashWarmUp
{
public:
    TSplashWarmUp();
    ~TSplashWarmUp();

    TSplashWarmUp(const TSplashWarmUp&) = delete;
    TSplashWarmUp& operator=(const TSplashWarmUp&) = delete;

    // The splash's pictures, once they are decoded. Once only.
    TSplashPictures TakePictures();

private:
    std::future<TSplashPictures> pictures;
    std::future<void> fonts;
};
