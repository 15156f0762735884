#pragma once

#include "Sanitizer.h"

#include <functional>

// Peak memory, in bytes, that work adds to the process. Measured in a
// forked child with the peak reset and the heap trimmed first, so that
// neither what this process already holds nor earlier cases count; -1 where
// the system cannot tell.
long PeakMemoryGrowth(const std::function<void()>& work);
