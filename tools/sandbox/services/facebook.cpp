// Facebook: the SDK on the player's device, and the Graph API.

#include "base/text.h"
#include "sandbox/services/social_network.h"

namespace bw::sandbox {
namespace {

Json Describe(const SocialNetwork& network, const Person& person) {
  const Json picture = Json::Object({{"url", network.PortraitOf(person)}, {"is_silhouette", false}});
  return Json::Object({{"id", person.id},
                       {"name", person.Name()},
                       {"first_name", person.firstName},
                       {"last_name", person.lastName},
                       {"gender", person.isFemale ? "female" : "male"},
                       {"picture", Json::Object({{"data", picture}})}});
}

// Serves both paths of the route: an empty group is /me and gives the player, while /me/friends
// gives a list under "data". The token is checked before either, and a bad one gets status 400
// with an error object.
Reply AnswerGraph(const SocialNetwork& network, const Request& request) {
  const std::string token = request.params.GetString("access_token");
  if (!network.Accepts(token)) {
    const Json error =
        Json::Object({{"type", "OAuthException"}, {"message", "Invalid access token " + token}});
    return Reply::Of(Json::Object({{"error", error}}), 400);
  }
  if (request.groups[0].empty()) return Reply::Of(Describe(network, network.Player()));
  Json friends = Json::Array();
  // Find takes the ids as one text, separated by commas.
  for (const Person& person : network.Find(Join(network.FriendIds(true), ",")))
    friends.Add(Describe(network, person));
  return Reply::Of(Json::Object({{"data", friends}}));
}

Json Share(SocialNetwork& network, const Json& link) {
  // Checked first, so that a cancelled dialog is not noted as sent.
  if (network.IsCancelled()) return Json::Object({{"cancelled", true}});
  network.NoteSent("post", link);
  return Json::Object({{"id", "1"}});
}

// Left to choose, the player picks two friends who don't play.
Json SendRequest(SocialNetwork& network, Json request) {
  // A cancelled request answers null, where a cancelled share answers an object that says so.
  if (network.IsCancelled()) return nullptr;
  // Must be read before "to" is filled in below, or each request would be noted as a plain one.
  const bool isInvite = request.GetArray("to").empty();
  if (isInvite) request.Set("to", Json::Array({"301", "302"}));
  network.NoteSent(isInvite ? "invite" : "request", request);
  return Json::Object({{"request", "1"}, {"to", request["to"]}});
}

}  // namespace

void AddFacebook(const Service& service) {
  const auto network = SocialNetwork::Add(service, "facebook", "1001");
  // The SDK's current token, shared by its commands; empty while nobody is signed in.
  const auto sdkToken = std::make_shared<std::string>();
  service.Setting("social.facebook.sdk", service.Url("/sdk"));
  service.Setting("social.facebook.permissions", "public_profile,user_friends");

  service.Route("/v3\\.1/me(/friends|)",
                [network](const Request& request) { return AnswerGraph(*network, request); });
  // Each of the four commands answers with the token as it stands afterwards, so init and activate
  // also tell the game whether a sign-in still holds.
  service.Route("/sdk/(init|activate|login|logout)", [network, sdkToken](const Request& request) {
    const std::string& command = request.groups[0];
    // A cancelled login also drops the token of an earlier one.
    if (command == "login") *sdkToken = network->IsCancelled() ? "" : network->IssueToken();
    // Runs after any command, so a token that the network has stopped accepting is dropped at the
    // next init or activate.
    if (command == "logout" || !network->Accepts(*sdkToken)) sdkToken->clear();
    return Reply::Of(Json::Object({{"accessToken", *sdkToken}}));
  });
  // The dialog's outcome is wrapped in "result", which is null for a cancelled request.
  service.Route("/sdk/(share|request)", [network](const Request& request) {
    const Json dialog = Json::Parse(request.body);
    return Reply::Of(
        Json::Object({{"result", request.groups[0] == "share" ? Share(*network, dialog)
                                                              : SendRequest(*network, dialog)}}));
  });
}

}  // namespace bw::sandbox
