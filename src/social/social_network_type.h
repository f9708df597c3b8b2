#pragma once

#include "base/enum_names.h"

namespace bw {

// A network that the player can sign in with. Stored records hold the numbers.
enum class SocialNetworkType {
  None = 0,
  Facebook = 1,
  VK = 2,
  OK = 3,
  Apple = 4,
};

EnumTable<SocialNetworkType> EnumEntries(SocialNetworkType);

}  // namespace bw
