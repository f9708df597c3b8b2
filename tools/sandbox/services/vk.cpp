// VK: the SDK on the player's device, the REST API, and the page on which a request is confirmed.

#include "base/text.h"
#include "sandbox/services/social_network.h"

namespace bw::sandbox {
namespace {

Json Response(Json value) {
  return Json::Object({{"response", std::move(value)}});
}

// Like the real thing, an error quotes the whole request.
Json Error(int code, std::string_view message, const Json& params) {
  return Json::Object(
      {{"error", Json::Object({{"error_code", code}, {"error_msg", message}, {"request_params", params}})}});
}

// The network keeps ids as text, while this API answers with numbers. The ids must be numeric, or
// value() throws.
Json Numbers(const std::vector<std::string>& ids) {
  Json numbers = Json::Array();
  for (const std::string& id : ids) numbers.Add(ParseInt(id).value());
  return numbers;
}

// Requests over REST and through the SDK both end in Call, so they share the joined groups, the
// confirmations and the tokens.
class Vk {
 public:
  explicit Vk(std::shared_ptr<SocialNetwork> network) : _network(std::move(network)) {}

  Json Call(const std::string& method, const Json& params) {
    // The version is checked before anything else, so a call without it gets error 8 even when its
    // token is bad as well.
    if (params.GetString("v") != "5.131") return Error(8, "Invalid request: v is required", params);
    // Membership is answered ahead of the token check, so it works before the player has signed
    // in. The groups are those joined through groups.join since the sandbox started.
    if (method == "groups.isMember") return Response(_groups.contains(params.GetString("group_id")) ? 1 : 0);
    if (!_network->Accepts(params.GetString("access_token")))
      return Error(5, "User authorization failed", params);

    if (method == "users.get") return Response(Users(params));
    // This list is bare, while friends.get puts its own under "items".
    if (method == "friends.getAppUsers") return Response(Numbers(_network->FriendIds(true)));
    if (method == "friends.get")
      return Response(Json::Object({{"items", Numbers(_network->FriendIds(false))}}));
    if (method == "apps.sendRequest") return SendRequest(params);
    if (method == "wall.post") return Post(params);
    if (method == "groups.join") return JoinGroup(params.GetString("group_id"));
    if (method == "photos.getWallUploadServer")
      return Response(Json::Object({{"upload_url", _network->Url("/upload")}}));
    // The hash has to be the one that /upload answers with. With any other, the call falls through
    // to error 3, as an unknown method would.
    if (method == "photos.saveWallPhoto" && params.GetString("hash") == "uploaded")
      return Response(Json::Array({Json::Object({{"owner_id", _network->Player().id}, {"id", 1}})}));
    return Error(3, "Unknown method passed", params);
  }

  // The SDK takes a method's name and a query that is not escaped.
  Json CallThroughSdk(const std::string& request) {
    // "users.get?user_ids=101,102&v=5.131" splits into the method users.get and two parameters.
    // Without a question mark, npos + 1 wraps round to 0 and the whole text is read as the query
    // too; plain "users.get" then has no v and gets error 8.
    const size_t query = request.find('?');
    Json params = Json::Object();
    for (const std::string& pair : Split(request.substr(query + 1), '&'))
      params.Set(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
    return Call(request.substr(0, query), params);
  }

  // The second step of a request: SendRequest refuses with this page's address, the page notes the
  // friend here, and the game then repeats its call. A cancelled dialog notes nothing, so a
  // repeated call is refused again.
  Reply Confirm(const std::string& userId) {
    if (_network->IsCancelled()) return Reply::Redirect(_network->Url("/blank.html#fail=1"));
    _confirmed.insert(userId);
    return Reply::Redirect(_network->Url("/blank.html#success=1"));
  }

 private:
  Json Users(const Json& params) const {
    Json users = Json::Array();
    // Without user_ids the player is described; with them only friends are, since Find does not
    // know the player. Both branches make a new vector, which lives until the loop ends.
    for (const Person& person : params.Has("user_ids") ? _network->Find(params.GetString("user_ids"))
                                                       : std::vector{_network->Player()}) {
      users.Add(Json::Object({{"id", ParseInt(person.id).value()},
                              {"first_name", person.firstName},
                              {"last_name", person.lastName},
                              {"sex", person.isFemale ? 1 : 2},
                              {"photo_medium", _network->PortraitOf(person)}}));
    }
    return users;
  }

  Json SendRequest(const Json& params) {
    const std::string to = params.GetString("user_id");
    // Erasing both tests the confirmation and spends it, so one visit to the page allows one
    // request to that friend.
    if (!_confirmed.erase(to)) {
      Json reply = Error(17, "Validation required", params);
      // The address is added to the ordinary error, which still quotes the request, and it names
      // the friend so that Confirm knows whom to note.
      reply.Edit("error").Set("redirect_uri", _network->Url("/confirm/" + to));
      return reply;
    }
    _network->NoteSent(params.GetString("type"),
                       Json::Object({{"message", params["text"]}, {"to", Json::Array({to})}}));
    return Response(1);
  }

  // A post needs no confirmation, and its id is 1 however many there have been.
  Json Post(const Json& params) {
    _network->NoteSent(
        "post", Json::Object({{"message", params["message"]}, {"attachments", params["attachments"]}}));
    return Response(Json::Object({{"post_id", 1}}));
  }

  Json JoinGroup(const std::string& group) {
    _groups.insert(group);
    // Joining again leaves the set as it was but adds another entry to what was sent.
    _network->NoteSent("join", Json::Object({{"group", group}}));
    return Response(1);
  }

  std::shared_ptr<SocialNetwork> _network;
  std::set<std::string> _groups;
  std::set<std::string> _confirmed;
};

}  // namespace

void AddVk(const Service& service) {
  const auto network = SocialNetwork::Add(service, "vk", "1002");
  // The SDK's sign-in uses the network directly and the calls go through this object; both share
  // one SocialNetwork, so a token from the one is accepted by the other.
  const auto vk = std::make_shared<Vk>(network);
  service.Setting("social.vk.sdk", service.Url("/sdk"));
  service.Setting("social.vk.oauthHost", service.Url());
  service.Setting("social.vk.permissions", "friends,wall,groups");
  service.Setting("social.vk.groupId", "71");
  service.Setting("social.vk.groupPage", service.Url("/club71"));
  service.Setting("social.vk.gamesGroupId", "72");
  service.Setting("social.vk.gamesGroupPage", service.Url("/club72"));

  service.Route("/method/(.+)", [vk](const Request& request) {
    return Reply::Of(vk->Call(request.groups[0], request.params));
  });
  service.Route("/confirm/(\\d+)", [vk](const Request& request) { return vk->Confirm(request.groups[0]); });
  // The uploaded picture is not looked at; what matters is the hash, which photos.saveWallPhoto
  // expects back.
  service.Route("/upload", [](const Request&) {
    return Reply::Of(Json::Object({{"server", 1}, {"photo", "[{}]"}, {"hash", "uploaded"}}));
  });
  service.Route("/sdk/login", [network](const Request&) {
    // A cancelled sign-in is an empty token rather than an error.
    return Reply::Of(Json::Object({{"accessToken", network->IsCancelled() ? "" : network->IssueToken()}}));
  });
  // Signing out leaves the tokens accepted; the "revoke" command is what clears them.
  service.Route("/sdk/logout", [](const Request&) { return Reply::Of(Json::Object()); });
  service.Route("/sdk/call", [vk](const Request& request) {
    return Reply::Of(vk->CallThroughSdk(Json::Parse(request.body).GetString("request")));
  });
}

}  // namespace bw::sandbox
