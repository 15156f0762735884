#pragma once

// Whether this Windows build runs under wine, whose files live in a Linux
// file system: its names take 255 bytes of UTF-8, not 255 UTF-16 units as
// on NTFS. False on Linux and on a real Windows.
bool RunningUnderWine();
