/*
 * Posts the stored queue in rounds from the frame update. A round reads the queue, posts it and
 * waits; Done deletes only on delivery, so a failed packet's events stay for a later round. Reset
 * ends the round and restarts the interval, which therefore runs from the answer and not from the
 * send.
 */
#include "analytics/tracker/package_sender_worker.h"

#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"

namespace bw::MobileEventTracker {

void PackageSenderWorker::SetConfiguration(const ConfigurationPtr& configuration) {
  IConfigurable::SetConfiguration(configuration);
  _metaAggregator.SetConfiguration(configuration);
  _webRequest.SetConfiguration(configuration);
}

void PackageSenderWorker::Update() {
  _webRequest.Poll();
  if (!GetConfiguration() || _waitForResponse) return;
  const double waited = (GetClock().UtcNow() - _currentTime).TotalMilliseconds();
  if (waited > static_cast<double>(GetConfiguration()->SendInterval) && GetNetwork().IsReachable()) Send();
}

void PackageSenderWorker::Send() {
  std::vector<Json> events = _storage.Get();
  if (events.empty()) {
    Log("No events for send");
    return Reset();
  }
  Log(Format("Try to send {0} events", events.size()));
  // Set before the post, because a synchronous one calls Done inside PostPacket; set afterwards,
  // the flag would stay true and no packet would follow.
  _waitForResponse = true;
  _webRequest.PostPacket(_metaAggregator.CreatePackage(std::move(events)),
                         [this](const PostResult& result) { Done(result); });
}

void PackageSenderWorker::Done(const PostResult& result) {
  Log(result.Describe());
  if (result.IsDelivered()) _storage.Delete();
  Reset();
}

void PackageSenderWorker::Reset() {
  _waitForResponse = false;
  _currentTime = GetClock().UtcNow();
}

}  // namespace bw::MobileEventTracker
