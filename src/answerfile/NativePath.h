#pragma once

#include "platform/FileSync.h"

#include <QString>

// A path or name of Qt's as the platform calls take it.
FileSync::TNativePath NativePath(const QString& path);
