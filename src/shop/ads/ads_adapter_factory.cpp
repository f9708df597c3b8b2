/*
 * Turns an adapter type into a new adapter that the caller owns. The video id matters only to
 * Admob; the dummy takes none.
 */
#include "shop/ads/ads_adapter_factory.h"

#include <stdexcept>

#include "shop/ads/admob_adapter.h"
#include "shop/ads/dummy_ads_adapter.h"

namespace bw {

std::unique_ptr<IAdsAdapter> AdsAdapterFactory::CreateAdapter(AdsAdapterType type, std::string videoId) {
  if (type == AdsAdapterType::Admob) return std::make_unique<AdmobAdapter>(std::move(videoId));
  if (type == AdsAdapterType::Dummy) return std::make_unique<DummyAdsAdapter>();
  throw std::invalid_argument("Unexpected type");
}

}  // namespace bw
