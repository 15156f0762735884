#pragma once

#include <functional>

// Peak memory, in bytes, that work adds to the process. Measured in a
// forked child with the peak reset and the heap trimmed first, so that
// neither what this process already holds nor earlier cases count; -1 where
// the system cannot tell.
long PeakMemoryGrowth(const std::function<void()>& work);

// Whether this build runs under the address sanitizer, whose shadow memory
// and quarantine make peak memory mean nothing.
constexpr bool UnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}
