#pragma once

#include "analytics/tracker/event_storage.h"
#include "analytics/tracker/meta_aggregator.h"
#include "analytics/tracker/web_request.h"

namespace bw::MobileEventTracker {

// Posts each event at once, keeping a copy in memory meanwhile, and queues those that do not get through.
class PackageSender : public IConfigurable {
 public:
  explicit PackageSender(EventStorage& storage) : _storage(storage) {}

  void SetConfiguration(const ConfigurationPtr& configuration) override;
  void Send(Json obj);
  void Update() { _webRequest.Poll(); }

  // These three may be called on any thread.
  int SaveTmp(const Json& node) { return Store(node, true); }
  void Save(const Json& node) { Store(node, false); }
  void Done(const PostResult& result, int index, const Json& node);

 private:
  int Store(const Json& node, bool inMemory);

  EventStorage& _storage;
  MetaAggregator _metaAggregator;
  WebRequest _webRequest;
};

}  // namespace bw::MobileEventTracker
