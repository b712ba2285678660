#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KAVORI_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAVORI_TEST_ADDRESS_SANITIZER 1
#endif
#endif

namespace kavori::test {

// Whether this program allocates through AddressSanitizer, whose bookkeeping makes every
// allocation (the system libraries' too) several times slower.
#ifdef KAVORI_TEST_ADDRESS_SANITIZER
inline constexpr bool addressSanitizerOn = true;
#else
inline constexpr bool addressSanitizerOn = false;
#endif

// How many times longer the same work may take in this build: a limit that guards against work
// that grows out of bounds (not against a slow machine) is multiplied by it.
inline constexpr int sanitizerSlowdown = addressSanitizerOn ? 10 : 1;

} // namespace kavori::test
