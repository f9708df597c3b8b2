#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BW_CHECKS_LEAKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BW_CHECKS_LEAKS
#endif
#endif

#ifdef BW_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace bw {

// What is allocated while one of these exists is not reported as a leak. Graphics drivers never free
// their tables, and are unloaded before the leak checker could tell whose they were.
#ifdef BW_CHECKS_LEAKS
using ForeignAllocations = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] ForeignAllocations {};
#endif

}  // namespace bw
