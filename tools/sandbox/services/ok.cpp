// OK: its sign-in page, its widgets and its REST API. It works every signature out for itself.

#include <algorithm>

#include "base/cipher.h"
#include "base/text.h"
#include "sandbox/services/social_network.h"

namespace bw::sandbox {
namespace {

constexpr const char* PUBLIC_KEY = "ok-public";
// Three checks rest on this key: widget signatures end in it as it stands, API signatures end in
// the MD5 of the token followed by it, and /oauth/token.do compares client_secret with it.
constexpr const char* SECRET_KEY = "ok-secret";

Json Error(int code, std::string_view message) {
  return Json::Object({{"error_code", code}, {"error_msg", message}});
}

Json Describe(const SocialNetwork& network, const Person& person) {
  return Json::Object({{"uid", person.id},
                       {"name", person.Name()},
                       {"first_name", person.firstName},
                       {"last_name", person.lastName},
                       {"gender", person.isFemale ? "female" : "male"},
                       {"pic_1", network.PortraitOf(person)}});
}

// The named parameters in alphabetical order, and then a secret.
std::string Signature(const Json& params, std::vector<std::string> names, const std::string& secret) {
  // The names are taken by value, so sorting them leaves the caller's list alone, and the caller
  // may give them in whatever order it likes.
  std::ranges::sort(names);
  std::string text;
  // Nothing separates the pairs: method=friends.get and format=json give
  // "format=jsonmethod=friends.get", with the secret straight after.
  for (const std::string& name : names) text += name + "=" + params.GetString(name);
  return Cipher::Md5Hex(text + secret);
}

// The checks run in a fixed order: key, signature, token, method. A wrongly signed call with a
// revoked token therefore gets 104, not 102, and an unknown method is reported only to a caller
// who has passed the rest.
Json CallApi(const SocialNetwork& network, const Json& params) {
  const std::string token = params.GetString("access_token");
  std::vector<std::string> names;
  for (const JsonMember& member : params.Members()) {
    // Everything the caller sends is signed except the token and the signature itself. An extra
    // parameter that the caller left out of its own signature makes the two differ.
    if (member.key != "access_token" && member.key != "sig") names.push_back(member.key);
  }
  if (params.GetString("application_key") != PUBLIC_KEY) return Error(101, "PARAM_API_KEY");
  // The secret here belongs to the session: it is the MD5 of the token and the key together, so
  // the same parameters need a new signature after each new sign-in.
  if (params.GetString("sig") != Signature(params, names, Cipher::Md5Hex(token + SECRET_KEY)))
    return Error(104, "PARAM_SIGNATURE");
  // Tokens that the "revoke" command has cleared end up here, even though their signatures still
  // match.
  if (!network.Accepts(token)) return Error(102, "PARAM_SESSION_EXPIRED : " + token);

  const std::string method = params.GetString("method");
  if (method == "users.getCurrentUser") return Describe(network, network.Player());
  // The two friend lists differ in shape: this one is wrapped in "uids", while friends.get answers
  // with a bare array.
  if (method == "friends.getAppUsers")
    return Json::Object({{"uids", Json::ArrayOf(network.FriendIds(true))}});
  if (method == "friends.get") return Json::ArrayOf(network.FriendIds(false));
  if (method != "users.getInfo") return Error(3, "METHOD");
  Json people = Json::Array();
  // Find looks among the friends only, so unknown ids and the player's own are left out, and the
  // answer can be shorter than the list asked for.
  for (const Person& person : network.Find(params.GetString("uids"))) people.Add(Describe(network, person));
  return people;
}

// A page that is done, and hands the web view the address that it has ended on.
Reply EndOn(std::string address) {
  return Reply::Bytes(std::move(address), "text/plain");
}

Reply Authorize(SocialNetwork& network, const Json& params) {
  // "ok-app" is the id that SocialNetwork::Add builds from the name "ok". The check comes before
  // IsCancelled, so a malformed request does not use up a cancellation that a test has queued.
  if (params.GetString("client_id") != "ok-app" || params.GetString("response_type") != "token")
    return Reply::Status(400);
  // The outcome travels in the address's fragment, and a token is issued only when the dialog was
  // not cancelled.
  return EndOn(params.GetString("redirect_uri") +
               (network.IsCancelled() ? "#error=access_denied" : "#access_token=" + network.IssueToken()));
}

Reply ShowPostWidget(SocialNetwork& network, const Json& params) {
  // The signature is compared first, so a wrong one stops the expression before IsCancelled can
  // count this dialog. Both failures come back as the same "error".
  const bool isPosted =
      params.GetString("st.signature") == Signature(params, {"st.attachment", "st.return"}, SECRET_KEY) &&
      !network.IsCancelled();
  if (isPosted) network.NoteSent("post", Json::Parse(params.GetString("st.attachment")));
  const Json result = Json::Object({{"type", isPosted ? "success" : "error"}});
  return Reply::Redirect(params.GetString("st.return") + "?result=" + EscapeUrl(result.Dump()));
}

Reply ShowFriendsWidget(SocialNetwork& network, const Json& params) {
  const std::string back = params.GetString("st.return");
  // Only st.return is signed for this widget; the comment and the targets play no part in the
  // signature.
  if (params.GetString("st.signature") != Signature(params, {"st.return"}, SECRET_KEY))
    return EndOn(back + "?error_code=104&error_msg=PARAM_SIGNATURE");
  if (network.IsCancelled()) return EndOn(back + "?code=CANCELLED");
  // Any command other than WidgetInvite that reaches this point is noted as a request.
  network.NoteSent(params.GetString("st.cmd") == "WidgetInvite" ? "invite" : "request",
                   Json::Object({{"message", params["st.comment"]},
                                 {"to", Json::ArrayOf(SplitNonEmpty(params.GetString("st.target"), ','))}}));
  return EndOn(back + "?code=OK");
}

}  // namespace

void AddOk(const Service& service) {
  // The name shapes the shared settings: "ok" gives social.ok.appId the value "ok-app".
  const auto network = SocialNetwork::Add(service, "ok", "1003");
  service.Setting("social.ok.appKey", SECRET_KEY);
  service.Setting("social.ok.publicKey", PUBLIC_KEY);
  service.Setting("social.ok.permissions", "VALUABLE_ACCESS,APP_INVITE");
  service.Setting("social.ok.connectHost", service.Url());
  service.Setting("social.ok.redirectHost", service.Url());

  service.Route("/fb\\.do",
                [network](const Request& request) { return Reply::Of(CallApi(*network, request.params)); });
  service.Route("/oauth/authorize",
                [network](const Request& request) { return Authorize(*network, request.params); });
  service.Route("/oauth/token\\.do", [network](const Request& request) {
    // The client secret alone decides; each success issues one more token, and the earlier ones
    // stay accepted.
    if (request.params.GetString("client_secret") == SECRET_KEY)
      return Reply::Of(Json::Object({{"access_token", network->IssueToken()}}));
    return Reply::Of(Json::Object({{"error", "invalid_client"}, {"error_description", "Access denied"}}));
  });
  service.Route("/dk", [network](const Request& request) {
    const bool isPost = request.params.GetString("st.cmd") == "WidgetMediatopicPost";
    // Both widgets share one address and one signature of parameters, so a single expression can
    // choose between them. Commands other than WidgetMediatopicPost go to the friends widget.
    return (isPost ? ShowPostWidget : ShowFriendsWidget)(*network, request.params);
  });
}

}  // namespace bw::sandbox
