#pragma once

#include "analytics/tracker/event_storage.h"
#include "analytics/tracker/meta_aggregator.h"
#include "analytics/tracker/web_request.h"

namespace bw::MobileEventTracker {

// Posts the queue in packets, one at a time and an interval apart, and deletes what was delivered.
class PackageSenderWorker : public IConfigurable {
 public:
  explicit PackageSenderWorker(EventStorage& storage) : _storage(storage) { Reset(); }

  void SetConfiguration(const ConfigurationPtr& configuration) override;
  void Update();

 private:
  void Send();
  void Done(const PostResult& result);
  void Reset();

  EventStorage& _storage;
  MetaAggregator _metaAggregator;
  WebRequest _webRequest;
  DateTime _currentTime;
  bool _waitForResponse = false;
};

}  // namespace bw::MobileEventTracker
