/*
 * Holds event texts in a map under rising keys, with the lock taken around each access. Flush
 * hands them to the queue in key order, which is the order they were added in.
 */
#include "analytics/tracker/tmp_cache.h"

#include <map>

#include "analytics/tracker/cached_player_prefs.h"
#include "analytics/tracker/event_storage.h"
#include "engine/services.h"

namespace bw::MobileEventTracker::TmpCache {
namespace {

struct Cache {
  std::map<int, std::string> events;
  int nextKey = 0;
};

}  // namespace

int Add(std::string event) {
  const auto lock = CachedPlayerPrefs::Lock();
  auto& cache = GameLocal<Cache>();
  cache.events[cache.nextKey] = std::move(event);
  return cache.nextKey++;
}

bool Remove(int key) {
  const auto lock = CachedPlayerPrefs::Lock();
  return GameLocal<Cache>().events.erase(key) > 0;
}

void Flush() {
  const auto lock = CachedPlayerPrefs::Lock();
  auto& cache = GameLocal<Cache>();
  for (auto& [key, event] : cache.events) EventStorage::Enqueue(std::move(event));
  // nextKey is left as it is, so a late Remove with a flushed key cannot hit a newer event.
  cache.events.clear();
}

}  // namespace bw::MobileEventTracker::TmpCache
