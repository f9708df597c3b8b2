#pragma once

#include "base/json.h"

namespace bw::PrefsParser {

// The stored entries that support may see. Those that hold a secret are masked, and any that is not listed
// is left out.
Json GetAllPrefs();

}  // namespace bw::PrefsParser
