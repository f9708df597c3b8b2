/*
 * Finds the map picture for a season in the build, in memory, in the disk cache or on the server,
 * in that order, and hands it on through events. A placeholder is announced before any download
 * begins. The work runs in routines that wait frame by frame, so the game goes on meanwhile.
 * Winning a season's last level can also fetch the next season's bundle ahead of time.
 */
#include "ui/map/background_helper.h"

#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

// A bundle is JSON with a picture inside, the same for every desktop, so all of them read one platform's
// folder.
constexpr const char* PLATFORM_NAME = "Linux";

// The version is part of the path, so raising it leaves the old files unread.
std::string CacheFolder() {
  return Files::Join(GetDataFolder(), Format("backgrounds/v{0}", BackgroundHelper::CACHE_VERSION));
}

std::string CacheFile(int seasonIndex) {
  return Files::Join(CacheFolder(), BackgroundHelper::GetBundleName(seasonIndex));
}

// Creates the folders as it asks, so a first call can already succeed.
bool IsCacheReady() {
  return Files::MakeFolders(CacheFolder());
}

// Needs both a configured host and a network connection.
bool CanDownload(int seasonIndex) {
  return !BackgroundHelper::GetBackgroundPath(seasonIndex).empty() && GetNetwork().IsReachable();
}

// A damaged file is removed, so that the bundle is fetched again.
MapBackInfoPtr ReadCached(int seasonIndex) {
  MapBackInfoPtr info = MapBackInfo::FromBundle(Files::Read(CacheFile(seasonIndex)).value_or(""));
  if (info) return info;
  Log::Warning("The cached " + BackgroundHelper::GetBundleName(seasonIndex) + " is damaged");
  Files::Remove(CacheFile(seasonIndex));
  return nullptr;
}

}  // namespace

void BackgroundHelper::Bind(Binder& bind) {
  bind.Read(_debug, "debug");
}

void BackgroundHelper::OnEnable() {
  Instance = this;
  // The first win of a season's last level, told by the progress store, which knows nothing of the map.
  Listen(UserDataHolder::OnLevelWon, [this](const EndBattleResult& result) {
    if (result.ItemInCollection) StartRoutine(AdditionalCache(result.levelWinData->Season));
  });
}

Routine BackgroundHelper::LoadBackground(int seasonIndex) {
  Log(Format("LoadBackground: season = {0}", seasonIndex));
  // Taken once, at the start; the steps below go by this answer.
  const BackgroundLoadSource source = GetBackgroundSource(seasonIndex);
  if (source == BackgroundLoadSource::GamePackage) {
    OnBackgroundLoaded.Raise(GetMapBackInfoFromBuild(seasonIndex), seasonIndex, source);
    co_return;
  }

  // Held weakly: a bundle is reused only as long as someone else still keeps it alive.
  MapBackInfoPtr info = _loadedBundles[seasonIndex].lock();
  if (!info && source == BackgroundLoadSource::AssetBundleCache) info = ReadCached(seasonIndex);
  if (!info) {
    // The player sees a built-in picture while the download runs, or for good if none is possible.
    OnBackgroundDummyDisplay.Raise(GetMapBackInfoFromBuild(seasonIndex), seasonIndex);
    if (!CanDownload(seasonIndex)) co_return;
    co_await WaitForCachingReady();
    // The wait also ends when its time runs out, so the result has to be checked again.
    if (!IsCacheReady()) co_return;
    co_await Download(seasonIndex, &info);
  }
  _loadedBundles[seasonIndex] = info;
  OnBackgroundLoaded.Raise(info, seasonIndex, source);
}

Routine BackgroundHelper::AdditionalCache(int seasonIndex) {
  // Goes ahead only if this season's own picture is already on the device.
  if (GetBackgroundSource(seasonIndex) == BackgroundLoadSource::AssetBundleRemote) co_return;
  Log("current background already in cache or already in build");
  const int next = seasonIndex + 1;
  // The last season has no successor, and a built-in one needs no download.
  if (IsBackgroundInBuild(next) || next >= AppController::GetSeasonsCount()) co_return;
  Log("additional background not in build and exists");
  if (GetBackgroundSource(next) == BackgroundLoadSource::AssetBundleCache) {
    Log("additional background already cached");
    co_return;
  }
  if (!CanDownload(next)) co_return;
  co_await WaitForCachingReady();
  if (!IsCacheReady()) co_return;

  Log("additional background not in cache, start caching: " + GetBackgroundPath(next));
  // Only the file that Download writes matters here; the parsed picture is dropped when the
  // routine ends.
  MapBackInfoPtr info;
  co_await Download(next, &info);
  Log("additional background caching finished: " + GetBackgroundPath(next));
}

Routine BackgroundHelper::WaitForCachingReady() {
  // Tries once per frame until the folder is there or the time is used up. If it is ready at once,
  // no frame is spent.
  for (float left = TIMEOUT_TIME; left > 0 && !IsCacheReady(); left -= Time::Delta()) co_await NextFrame();
}

// The routine writes through the pointer after it has been suspended, so the target must live
// until it finishes. Callers ensure this by awaiting it with a local of their own.
Routine BackgroundHelper::Download(int seasonIndex, MapBackInfoPtr* info) {
  const HttpHandle response = GetNetwork().Send(HttpRequest::Get(GetBackgroundPath(seasonIndex)));
  while (!response->done) co_await NextFrame();

  std::string error = response->error;
  if (error.empty()) {
    *info = MapBackInfo::FromBundle(response->body);
    if (!*info) error = "the bundle is malformed";
  }
  // The parsed picture is already in place here, so a failed write costs only the cached copy: the
  // caller can still show the picture, and the warning tells of the rest.
  if (*info && Files::Write(CacheFile(seasonIndex), response->body, &error)) co_return;
  // A warning rather than an error: a bundle that cannot be had is the network's trouble, and the placeholder
  // stays.
  Log::Warning(Format("Cannot fetch and keep {0}: {1}", GetBundleName(seasonIndex), error));
}

BackgroundLoadSource BackgroundHelper::GetBackgroundSource(int seasonIndex) {
  if (IsBackgroundInBuild(seasonIndex)) return BackgroundLoadSource::GamePackage;
  // Looks only for the file's presence; damage comes to light when it is read.
  return Files::Exists(CacheFile(seasonIndex)) ? BackgroundLoadSource::AssetBundleCache
                                               : BackgroundLoadSource::AssetBundleRemote;
}

bool BackgroundHelper::IsBackgroundInBuild(int seasonIndex) {
  return seasonIndex >= 0 && seasonIndex < BACKGROUND_IN_BUILD;
}

MapBackInfoPtr BackgroundHelper::GetMapBackInfoFromBuild(int seasonIndex) {
  // Later seasons borrow the built-in pictures in turn: with 3 in the build, season index 7 would
  // get picture 1.
  return MapBackInfo::BuiltIn(seasonIndex % BACKGROUND_IN_BUILD);
}

std::string BackgroundHelper::GetBundleName(int seasonIndex) {
  // Indices start at 0 and file names at 1, so index 0 is mapbackinfo1.bundle.
  return Format("mapbackinfo{0}.bundle", seasonIndex + 1);
}

std::string BackgroundHelper::GetBackgroundPath(int seasonIndex) {
  // Slashes at the ends are cut, as the format below adds its own.
  const std::string host = Trim(GetSettings().GetString("content.url"), "/");
  // An empty path tells CanDownload that there is no server to ask.
  if (host.empty()) return {};
  return Format("{0}/mobile/{1}/{2}/{3}", host, GetSettings().GetString("content.bundleFolder"),
                PLATFORM_NAME, GetBundleName(seasonIndex));
}

void BackgroundHelper::Log(const std::string& message) const {
  // Applies to progress messages only; warnings bypass this method and the "debug" switch. Before
  // "::" the name Log still means the logger, because that lookup ignores functions.
  if (_debug) Log::Info("[BackgroundHelper]: " + message);
}

}  // namespace bw
