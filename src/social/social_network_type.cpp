/*
 * Pairs each network with its name, which the sign-in windows also use to find scene nodes.
 */
#include "social/social_network_type.h"

namespace bw {

EnumTable<SocialNetworkType> EnumEntries(SocialNetworkType) {
  using enum SocialNetworkType;
  static constexpr EnumEntry<SocialNetworkType> NAMES[] = {
      {None, "None"}, {Facebook, "Facebook"}, {VK, "VK"}, {OK, "OK"}, {Apple, "Apple"}};
  return NAMES;
}

}  // namespace bw
