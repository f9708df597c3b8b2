/*
 * Posts an event straight away, or stores it when there is no network. Fill runs before that
 * choice, so a stored event has been through it as well. While a post is open its index leads back
 * to the copy in memory, and Done uses it to settle what becomes of the event.
 */
#include "analytics/tracker/package_sender.h"

#include "analytics/tracker/cached_player_prefs.h"
#include "base/text.h"
#include "engine/services.h"

namespace bw::MobileEventTracker {

void PackageSender::SetConfiguration(const ConfigurationPtr& configuration) {
  IConfigurable::SetConfiguration(configuration);
  _metaAggregator.SetConfiguration(configuration);
  _webRequest.SetConfiguration(configuration);
}

void PackageSender::Send(Json obj) {
  if (!obj.IsObject()) throw JsonError("An event must be a JSON object");
  _metaAggregator.Fill(obj);
  if (!GetNetwork().IsReachable()) {
    Log("Internet connnection is not available");
    return Save(obj);
  }
  if (GetConfiguration())
    Log(Format("Try to send object: {0} to host : {1}", obj.Dump(), GetConfiguration()->SingleUrl));
  const int index = SaveTmp(obj);
  _webRequest.PostString(obj, [this, index, obj](const PostResult& result) { Done(result, index, obj); });
}

// A pause during the post has moved the copy to the queue already.
void PackageSender::Done(const PostResult& result, int index, const Json& node) {
  Log(result.Describe());
  // Save takes this lock again through Store, so it must allow nesting on one thread. It also
  // keeps other threads from changing UseMemoryCache before Delete is called.
  const auto lock = CachedPlayerPrefs::Lock();
  _storage.UseMemoryCache = true;
  const bool wasCached = _storage.Delete(index);
  if (wasCached && !result.IsDelivered()) Save(node);
  // Withdraw is given the same stripped form that Store saved.
  if (!wasCached && result.IsDelivered()) _storage.Withdraw(MetaAggregator::PrepareForSave(node));
}

int PackageSender::Store(const Json& node, bool inMemory) {
  const auto lock = CachedPlayerPrefs::Lock();
  _storage.UseMemoryCache = inMemory;
  return _storage.Add(MetaAggregator::PrepareForSave(node));
}

}  // namespace bw::MobileEventTracker
