#pragma once

#include <QtGlobal>

// Whether this build runs under the address sanitizer, whose shadow memory
// and quarantine make peak memory mean nothing and every step slower.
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

// A bound in milliseconds on work the normal build must do that fast; the
// sanitizer build, several times slower, checks the outcome rather than
// the speed.
constexpr qint64 TimeBound(qint64 milliseconds)
{
    return UnderAddressSanitizer() ? 6 * milliseconds : milliseconds;
}
