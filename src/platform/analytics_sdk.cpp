/*
 * Sends named events with their properties to the analytics service, each tagged with the key from
 * Init.
 */
#include "platform/analytics_sdk.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/settings.h"

namespace bw {

AnalyticsSdk::AnalyticsSdk(Network& network, const Settings& settings)
    : _service(network, settings.GetString("analytics.url")) {}

void AnalyticsSdk::Init(std::string apiKey) {
  _apiKey = std::move(apiKey);
}

void AnalyticsSdk::LogEvent(std::string_view name, const Json& properties) {
  // Without a key the event is dropped, not kept for later, and isn't logged either.
  if (_apiKey.empty()) return;
  if (logging) Log::Info(Format("[Analytics] {0} {1}", name, properties.Dump()));
  _service.Notify("event", Json::Object({{"apiKey", _apiKey}, {"name", name}, {"properties", properties}}));
}

}  // namespace bw
