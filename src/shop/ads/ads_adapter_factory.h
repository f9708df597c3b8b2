#pragma once

#include <memory>
#include <string>

#include "shop/ads/ads_adapter.h"

namespace bw {

enum class AdsAdapterType { Admob, Dummy };

// Makes the adapter of an ad network.
class AdsAdapterFactory {
 public:
  // Throws std::invalid_argument for a value that is no adapter.
  static std::unique_ptr<IAdsAdapter> CreateAdapter(AdsAdapterType type, std::string videoId);
};

}  // namespace bw
