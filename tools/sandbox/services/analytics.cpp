// The services that the game reports to. What they receive is read from their records.

#include <memory>

#include "sandbox/service.h"

namespace bw::sandbox {

// Goes into the settings for the game to send back; /event answers 403 to a body with any other
// key.
constexpr const char* API_KEY = "00000000000000000000000000000000";

// Keeps nothing itself, as the hub records the request.
static Reply Accept(const Request&) {
  return Reply::Of(Json::Object());
}

void AddAnalytics(const Service& service) {
  service.Setting("analytics.url", service.Url());
  service.Setting("analytics.apiKey", API_KEY);
  service.Route("/event", [](const Request& request) {
    const bool isKnown = Json::ParseObjectOrEmpty(request.body).GetString("apiKey") == API_KEY;
    return isKnown ? Accept(request) : Reply::Status(403);
  });
}

void AddAppEvents(const Service& service) {
  service.Setting("analytics.appEventsUrl", service.Url());
  service.Route("/(init|activate|event|purchase)", Accept);
}

// Uploads are kept by name in one object shared by the route and the control command, so a second
// upload under the same name replaces the first.
void AddCloud(const Service& service) {
  const auto files = std::make_shared<Json>(Json::Object());
  service.Setting("cloud.url", service.Url());
  service.Setting("cloud.bucket", "sandbox-support");
  service.Setting("support.androidAddress", "support@example.org");

  service.Route("/(property|crash)", Accept);
  service.Route("/check", [](const Request&) { return Reply::Of(Json::Object({{"status", "Available"}})); });
  service.Route("/push", [](const Request&) {
    return Reply::Of(Json::Object({{"token", "sandbox-push-token"}, {"senders", Json::Array({"sandbox"})}}));
  });
  service.Route("/upload", [files](const Request& request) {
    const Json upload = Json::ParseObjectOrEmpty(request.body);
    files->Set(upload.GetString("name"), upload.GetString("base64"));
    return Reply::Of(Json::Object({{"stored", true}}));
  });
  service.Control("files", [files](const Json&) { return *files; });
}

// Events come singly, as the request's own parameters, or in packets, as a JSON array inside one
// parameter. Both end up in one list in order of arrival. Values from /single are texts, while
// those from a packet keep their JSON types.
void AddCollector(const Service& service) {
  const auto events = std::make_shared<Json>(Json::Array());
  service.Route("/single", [events](const Request& request) {
    events->Add(request.params);
    return Reply::Bytes("ok", "text/plain");
  });
  service.Route("/packet", [events](const Request& request) {
    const auto packet = Json::TryParse(request.params.GetString("packet"));
    // Checked before the loop, so a malformed packet adds no events.
    if (!packet || !packet->IsArray()) return Reply::Status(400);
    for (const Json& event : packet->Items()) events->Add(event);
    return Reply::Bytes("ok", "text/plain");
  });
  service.Control("events", [events](const Json&) { return Json::Object({{"events", *events}}); });
  // This service writes no setting, so its addresses are asked for here. They are made now and
  // captured as texts, because the service passed in doesn't outlive the registration.
  service.Control("addresses",
                  [single = service.Url("/single"), packet = service.Url("/packet")](const Json&) {
                    return Json::Object({{"single", single}, {"packet", packet}});
                  });
}

}  // namespace bw::sandbox
