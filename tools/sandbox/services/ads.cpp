// An ad network, and a player who watches its videos to the end unless told otherwise.

#include <memory>
#include <set>

#include "base/text.h"
#include "sandbox/service.h"

namespace bw::sandbox {
namespace {

struct Ads {
  // Ids given out by /load and not shown yet.
  std::set<std::string> loaded;
  int served = 0;
  // How many of the next shows the player will break off.
  int aborts = 0;
  bool hasVideos = true;
};

}  // namespace

void AddAds(const Service& service) {
  const auto ads = std::make_shared<Ads>();
  service.Setting("ads.url", service.Url());
  service.Setting("ads.videoUnitId", "sandbox-video");

  service.Route("/load", [ads](const Request&) {
    if (!ads->hasVideos) return Reply::Of(Json::Object({{"error", "no fill"}}));
    const std::string id = Format("video-{0}", ++ads->served);
    ads->loaded.insert(id);
    return Reply::Of(Json::Object({{"ad", id}}));
  });
  service.Route("/show", [ads](const Request& request) {
    // Erasing spends the ad even if the player breaks off, so an id can earn at most one reward.
    // An unknown id earns none.
    const bool wasLoaded = ads->loaded.erase(Json::ParseObjectOrEmpty(request.body).GetString("ad")) > 0;
    const bool isAborted = ads->aborts > 0;
    // Counted down for a show of an unknown id too.
    if (isAborted) --ads->aborts;
    return Reply::Of(Json::Object({{"rewarded", wasLoaded && !isAborted}}));
  });
  service.Control("abort", [ads](const Json& arguments) {
    // Replaces what is left of an earlier count rather than adding to it; without a count, just
    // the next show is broken off.
    ads->aborts = arguments.GetInt("count", 1);
    return Json::Object();
  });
  service.Control("fill", [ads](const Json& arguments) {
    ads->hasVideos = arguments.GetBool("available");
    return Json::Object();
  });
}

}  // namespace bw::sandbox
