/*
 * Passes app events and purchases to the app events service as JSON messages, where only Init
 * waits for a reply and the other calls are sent whether or not it has succeeded.
 */
#include "platform/app_events_sdk.h"

#include "platform/settings.h"

namespace bw {

AppEventsSdk::AppEventsSdk(Network& network, const Settings& settings)
    : _service(network, settings.GetString("analytics.appEventsUrl")) {}

void AppEventsSdk::Init(std::function<void()> onInitialized) {
  _service.Call("init", Json::Object(),
                [this, done = std::move(onInitialized)](const std::optional<Json>& reply) {
                  // No reply leaves the flag false and `done` uncalled.
                  if (!reply) return;
                  // Set before the callback, so that `done` already sees IsInitialized as true.
                  _isInitialized = true;
                  done();
                });
}

void AppEventsSdk::ActivateApp() {
  _service.Notify("activate", Json::Object());
}

void AppEventsSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                               const Json& parameters) {
  Json event = Json::Object({{"name", name}});
  // Absent values are left out of the event, while a given 0 is still sent.
  if (valueToSum) event.Set("valueToSum", *valueToSum);
  if (!parameters.IsNull()) event.Set("parameters", parameters);
  _service.Notify("event", event);
}

void AppEventsSdk::LogPurchase(float amount, std::string_view currency, const Json& parameters) {
  _service.Notify("purchase",
                  Json::Object({{"amount", amount}, {"currency", currency}, {"parameters", parameters}}));
}

}  // namespace bw
