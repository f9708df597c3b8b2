#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "ui/map/map_back_info.h"

namespace bw {

enum class BackgroundLoadSource { GamePackage = 0, AssetBundleCache = 1, AssetBundleRemote = 2 };

// Delivers the seasons' backgrounds. The first five are built in; the others are bundles on the content host,
// downloaded once and kept in the data folder. Until a bundle is here, a built-in background stands in.
class BackgroundHelper : public Component {
 public:
  static constexpr int BACKGROUND_IN_BUILD = 5;
  // Raising it makes every device fetch its bundles again.
  static constexpr int CACHE_VERSION = 8;
  static constexpr float TIMEOUT_TIME = 10;

  static inline Ref<BackgroundHelper> Instance;

  // Answers through the two events.
  Routine LoadBackground(int seasonIndex);
  // Fetches the bundle of the season after this one ahead of need.
  Routine AdditionalCache(int seasonIndex);

  static BackgroundLoadSource GetBackgroundSource(int seasonIndex);
  static bool IsBackgroundInBuild(int seasonIndex);
  static MapBackInfoPtr GetMapBackInfoFromBuild(int seasonIndex);
  static std::string GetBundleName(int seasonIndex);
  // The download address; empty when no content host is set.
  static std::string GetBackgroundPath(int seasonIndex);

  // The info is null when the bundle could not be had.
  Event<MapBackInfoPtr, int, BackgroundLoadSource> OnBackgroundLoaded;
  Event<MapBackInfoPtr, int> OnBackgroundDummyDisplay;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  static Routine WaitForCachingReady();
  // Stores a sound bundle in the cache, and its contents in `info`.
  static Routine Download(int seasonIndex, MapBackInfoPtr* info);
  void Log(const std::string& message) const;

  // A bundle stays in memory for only as long as a panel shows it.
  std::map<int, std::weak_ptr<const MapBackInfo>> _loadedBundles;
  bool _debug = false;
};

}  // namespace bw
