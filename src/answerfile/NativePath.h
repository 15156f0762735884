#pragma once

#include "platform/FileSync.h"

#include <QString>

// A path or name of Qt's as the platform calls take it.
FileSync::TNativePath NativePath(const QString& path);

// The text of a platform error, for the descriptions the user is shown.
QString ErrorText(const std::error_code& error);
