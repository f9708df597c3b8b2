// What a phone has and a desktop lacks: a web view with a player in front of it, and a share sheet.

#include <memory>

#include "sandbox/service.h"

namespace bw::sandbox {
namespace {

constexpr int MAX_REDIRECTS = 10;

Reply Outcome(std::string_view result, std::string_view text) {
  return Reply::Of(Json::Object({{"result", result}, {"text", text}}));
}

// Pages are routes of the other services. One that the player would accept redirects at once.
Reply Visit(const Service& service, std::string url, const std::string& redirectUrl) {
  for (int hops = 0; hops < MAX_REDIRECTS; ++hops) {
    if (!redirectUrl.empty() && url.starts_with(redirectUrl)) return Outcome("redirect", url);
    const Reply page = service.Fetch(url);
    if (page.status >= 400) return Outcome("error", "the page did not load");
    if (page.location.empty())
      return redirectUrl.empty() ? Outcome("token", page.body) : Outcome("cancel", "");
    url = page.location;
  }
  return Outcome("error", "too many redirects");
}

}  // namespace

void AddDevice(const Service& service) {
  const auto cancels = std::make_shared<int>(0);
  service.Setting("device.webView", service.Url("/web_view"));
  service.Setting("device.shareSheet", service.Url("/share"));

  service.Route("/web_view/open", [service, cancels](const Request& request) {
    if (*cancels <= 0)
      return Visit(service, request.params.GetString("url"), request.params.GetString("redirectUrl"));
    --*cancels;
    return Outcome("cancel", "");
  });
  service.Route("/web_view/clear_cookies|/share", [](const Request&) { return Reply::Status(200); });
  service.Control("cancel", [cancels](const Json& arguments) {
    *cancels = arguments.GetInt("count", 1);
    return Json::Object();
  });
}

}  // namespace bw::sandbox
