#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/tracker/configuration.h"
#include "base/json.h"

namespace bw::MobileEventTracker {

// The lasting queue of events that wait for a packet: numbered entries and three counters in the tracker's
// table. Every operation holds the table's lock.
class EventStorage : public IConfigurable {
 public:
  static std::string MakeEventName(int number);
  static int FirstEventIndex();
  // The next number to use. All three counters return to 0 when the queue empties.
  static int LastEventIndex();
  static int TotalEventsCount();
  static int Enqueue(std::string event);

  // These two work on TmpCache while UseMemoryCache is set. Delete answers whether the event was there.
  int Add(const Json& node);
  bool Delete(int index);
  // Takes back a queued event that has been delivered after all.
  void Withdraw(const Json& node);

  // The next package, which Delete removes once it has been sent.
  std::vector<Json> Get();
  // An entry that does not parse is dropped: it could never be sent.
  std::vector<Json> Get(int from, int to);
  void Delete();

  // Hold the table's lock from setting this until the call that it is meant for.
  bool UseMemoryCache = false;

 private:
  int PackageSize() const;

  // With their texts, since a number comes round again after the queue has emptied.
  std::map<int, std::string> _fetched;
};

}  // namespace bw::MobileEventTracker
