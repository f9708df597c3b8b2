#pragma once

#include <string_view>

#include "analytics/tracker/package_sender.h"
#include "analytics/tracker/package_sender_worker.h"
#include "engine/scene/component.h"

namespace bw::MobileEventTracker {

// The game's own event tracker: it takes events as JSON texts and gets them to a collector, now or in a later
// run. The game gives it no configuration yet, so it only keeps its file.
class EventTracker : public Component, public IConfigurable {
 public:
  static EventTracker& Instance() { return *_instance; }

  void SetConfiguration(const ConfigurationPtr& configuration) override;
  // A text that is no JSON object is logged and dropped.
  void Send(std::string_view jsonString);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool) override { Flush(); }
  void OnApplicationQuit() override { Flush(); }
  void Flush() const;

  static inline Ref<EventTracker> _instance;

  EventStorage _storage;
  PackageSender _sender{_storage};
  PackageSenderWorker _worker{_storage};
};

}  // namespace bw::MobileEventTracker
