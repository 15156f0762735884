#pragma once

#include <QString>

#include <system_error>

// What the user is told of a failed file system call: the common causes in
// Russian, any other in the system's own words. The one table of them.
QString ErrorText(const std::error_code& error);
