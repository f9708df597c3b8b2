/*
 * Keeps a queue of event texts in CachedPlayerPrefs under numbered keys. Enqueue adds at the tail,
 * Get reads a package from the head and remembers its texts, and Delete without an argument
 * removes that package. Removals from the queue go through Remove, which then moves the head past
 * empty places. Nothing here writes the file; that takes CachedPlayerPrefs::Flush.
 */
#include "analytics/tracker/event_storage.h"

#include <algorithm>

#include "analytics/tracker/cached_player_prefs.h"
#include "analytics/tracker/tmp_cache.h"
#include "base/text.h"

namespace bw::MobileEventTracker {
namespace {

constexpr const char* FIRST_KEY = "firstEventIndex";
constexpr const char* LAST_KEY = "lastEventIndex";
// Can be less than last minus first, since an event removed from the middle leaves a hole.
constexpr const char* TOTAL_KEY = "totalEventsCount";
constexpr int DEFAULT_PACKAGE_SIZE = 10;

std::string EventText(int number) {
  return CachedPlayerPrefs::GetString(EventStorage::MakeEventName(number)).value_or("");
}

// A run of holes at the head would make every package empty and hold up the events behind it.
void SkipHoles() {
  // With first 3, last 6 and entries 3 and 4 gone, first becomes 5. If 5 is gone too, the queue is
  // empty and numbering starts again at 0.
  const int last = EventStorage::LastEventIndex();
  int first = EventStorage::FirstEventIndex();
  while (first < last && EventText(first).empty()) ++first;
  if (first < last) return CachedPlayerPrefs::SetInt(FIRST_KEY, first);
  // The counters are already at 0, and setting them again would mark the table as changed for
  // nothing.
  if (last == 0) return;
  for (const char* key : {FIRST_KEY, LAST_KEY, TOTAL_KEY}) CachedPlayerPrefs::SetInt(key, 0);
}

bool Remove(int number) {
  // A hole is refused here, so the total goes down once for each event.
  if (EventText(number).empty()) return false;
  CachedPlayerPrefs::DeleteKey(EventStorage::MakeEventName(number));
  CachedPlayerPrefs::SetInt(TOTAL_KEY, EventStorage::TotalEventsCount() - 1);
  SkipHoles();
  return true;
}

}  // namespace

std::string EventStorage::MakeEventName(int number) {
  return Format("event_{0}", number);
}

int EventStorage::FirstEventIndex() {
  return CachedPlayerPrefs::GetInt(FIRST_KEY);
}

int EventStorage::LastEventIndex() {
  return CachedPlayerPrefs::GetInt(LAST_KEY);
}

int EventStorage::TotalEventsCount() {
  return CachedPlayerPrefs::GetInt(TOTAL_KEY);
}

int EventStorage::Enqueue(std::string event) {
  const auto lock = CachedPlayerPrefs::Lock();
  const int number = LastEventIndex();
  CachedPlayerPrefs::SetString(MakeEventName(number), std::move(event));
  CachedPlayerPrefs::SetInt(LAST_KEY, number + 1);
  CachedPlayerPrefs::SetInt(TOTAL_KEY, TotalEventsCount() + 1);
  return number;
}

int EventStorage::Add(const Json& node) {
  const auto lock = CachedPlayerPrefs::Lock();
  std::string text = node.Dump();
  Log(Format(UseMemoryCache ? "Save node {0} to memory" : "Save node {0} to file", text));
  return UseMemoryCache ? TmpCache::Add(std::move(text)) : Enqueue(std::move(text));
}

bool EventStorage::Delete(int index) {
  const auto lock = CachedPlayerPrefs::Lock();
  if (!(UseMemoryCache ? TmpCache::Remove(index) : Remove(index))) return false;
  Log(Format(UseMemoryCache ? "Node {0} has been removed from memory" : "Node {0} has been removed", index));
  return true;
}

void EventStorage::Withdraw(const Json& node) {
  const auto lock = CachedPlayerPrefs::Lock();
  const std::string text = node.Dump();
  // Goes back from the newest and stops after one removal: of two events with the same text, the
  // older stays queued.
  for (int number = LastEventIndex() - 1; number >= FirstEventIndex(); --number) {
    if (EventText(number) == text && Remove(number)) return;
  }
}

std::vector<Json> EventStorage::Get() {
  const auto lock = CachedPlayerPrefs::Lock();
  // Done before the range is taken, so that the package starts at a live event. With first 5 and
  // size 10 it covers 5 to 14, and holes inside it make it smaller.
  SkipHoles();
  return Get(FirstEventIndex(), FirstEventIndex() + PackageSize());
}

std::vector<Json> EventStorage::Get(int from, int to) {
  const auto lock = CachedPlayerPrefs::Lock();
  _fetched.clear();
  std::vector<Json> events;
  std::vector<std::string> texts;
  for (int number = from; number < to; ++number) {
    const std::string text = EventText(number);
    Json event = Json::TryParse(text).value_or(Json());
    // Holes and numbers past the tail end up here too, and Remove refuses them. It may move the
    // head, but the loop's bounds are fixed copies.
    if (!event.IsObject()) {
      Remove(number);
      continue;
    }
    events.push_back(std::move(event));
    texts.push_back(text);
    _fetched[number] = text;
  }
  Log("Fetched events from storage: \n " + Join(texts, "\n"));
  return events;
}

void EventStorage::Delete() {
  const auto lock = CachedPlayerPrefs::Lock();
  // Read before the loop, because Remove moves the head.
  const int first = FirstEventIndex();
  Log(Format("Delete nodes {0}-{1}", first, first + PackageSize()));
  int count = 0;
  for (const auto& [number, text] : _fetched) {
    // If number 0 was fetched, removed and then given to a new event with another text, that event
    // stays.
    if (EventText(number) == text && Remove(number)) ++count;
  }
  _fetched.clear();
  Log(Format("Nodes {0}-{1} has been removed", first, first + count));
}

int EventStorage::PackageSize() const {
  return GetConfiguration() ? GetConfiguration()->MaxPackageSize : DEFAULT_PACKAGE_SIZE;
}

}  // namespace bw::MobileEventTracker
