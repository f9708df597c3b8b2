/*
 * Routes social operations to the current network's adapter and sees that their callers get an
 * answer. Login brings in the wanted adapter through AddAdapter; operations then pass through
 * Forward, which files a way to fail them in _unanswered, starts them and lets the first answer
 * through. RemoveAdapter fails whatever is still filed. The component has to be created, and the
 * adapter classes named through SetAdapterClass, before a login can succeed.
 */
#include "social/integration.h"

#include "base/text.h"
#include "engine/services.h"
#include "platform/settings.h"
#include "social/adapters/vk_mobile_adapter.h"

namespace bw {
namespace {

BaseResponse NotLoggedIn() {
  return {BaseResponse::UNKNOWN_ERROR, "cannot do this because user are not logged in"};
}

}  // namespace

std::string Integration::NetworkSetting(SocialNetworkType type, std::string_view key) {
  return GetSettings().GetString(Format("social.{0}.{1}", ToLower(NameOf(type)), key));
}

bool Integration::IsConfigured(SocialNetworkType type) {
  return _instance->_adapterClasses.contains(type) && !NetworkSetting(type, "appId").empty();
}

bool Integration::AddAdapter(SocialNetworkType type) {
  if (!IsConfigured(type)) return false;
  Integration& self = *_instance;
  // Whoever hears of the old adapter's end may bring in another.
  while (self._adapter && self._adapterType != type) self.RemoveAdapter();
  if (!self._adapter) {
    Node& node = self.GetNode().AddChild(std::string(NameOf(type)));
    node.stretch = {1, 1};
    self._adapter = &self._adapterClasses.at(type)(node);
    self._adapterType = type;
  }
  // Runs for an adapter that was already there too, so the settings are read anew at each
  // selection.
  self._adapter->Init({.Type = type,
                       .AppId = NetworkSetting(type, "appId"),
                       .AppKey = NetworkSetting(type, "appKey"),
                       .PublicKey = NetworkSetting(type, "publicKey"),
                       .LoginPermissions = NetworkSetting(type, "permissions")},
                      TIMEOUT);
  return true;
}

VKMobileAdapter* Integration::GetVkModileAdapter() {
  return Adapter<VKMobileAdapter>();
}

void Integration::RemoveAdapter() {
  // _adapter is emptied before the callbacks below run, so one that asks for an adapter finds none
  // and can bring in its own.
  std::exchange(_adapter, nullptr)->GetNode().Destroy();
  // The map is taken out whole first, because a callback may start a new operation. Its entry then
  // goes into the emptied map and is not failed by this loop.
  for (const auto& [id, fail] : std::exchange(_unanswered, {})) fail();
}

template <class Response, class Operation>
void Integration::Forward(std::function<void(const Response&)> callback, Operation operation) {
  // Fills the base part of the response with code 0 and the text; the fields that a derived
  // response adds keep their defaults.
  const auto fail = [callback] {
    if (callback) callback(Response{NotLoggedIn()});
  };
  if (!CheckAdapter()) return fail();

  const int id = ++_instance->_operations;
  // Filed before the operation starts, since an adapter may answer at once and the answer is let
  // through only if its entry exists.
  _instance->_unanswered[id] = fail;
  operation(*Adapter(), [id, callback](const Response& response) {
    // erase gives 1 for the first answer and 0 after that. If operation 7 has been answered, or
    // failed by RemoveAdapter, its entry is gone and a late answer to 7 stops here.
    if (!_instance->_unanswered.erase(id)) return;
    // A rejected token would fail every later sign-in in the same way.
    if (response.Code == LoginResponse::CODE_ILLEGAL_TOKEN) ClearLoginData();
    if (callback) callback(response);
  });
}

void Integration::Login(LoginOptions options, LoginCallback callback) {
  // A network without settings is refused even while another one's adapter is there: signing in to that one
  // instead would be a sign-in the player never asked for.
  if (!AddAdapter(options.SocialNetwork)) {
    return CallOnce(callback, LoginResponse{{BaseResponse::UNKNOWN_ERROR, "Unknown Social Network"}});
  }
  Forward(std::move(callback), [](auto& adapter, auto answer) { adapter.Login(answer); });
}

void Integration::Logout(ResponseCallback callback, SocialNetworkType type) {
  // Brings in an adapter so that a session stored earlier can be ended. If `type` is not
  // configured there is still none, and Forward answers with the failure.
  if (!CheckAdapter()) AddAdapter(type);
  ResponseCallback finish = [leaving = _instance->_adapter, callback](const BaseResponse& response) {
    // By the time of the answer another network's adapter may have taken over, and that one has to
    // stay. Forward has already erased this sign-out's entry, so RemoveAdapter fails the other
    // open operations but not this one.
    if (leaving && leaving == _instance->_adapter) _instance->RemoveAdapter();
    if (callback) callback(response);
  };
  Forward(std::move(finish), [](auto& adapter, auto answer) { adapter.Logout(answer); });
}

void Integration::CheckToken(const std::string& accessToken, const std::string& userId,
                             ResponseCallback callback) {
  // Capturing by reference works because Forward runs the operation before it returns. An adapter
  // that needs these arguments after its method returns has to keep copies.
  Forward(std::move(callback),
          [&](auto& adapter, auto answer) { adapter.CheckToken(accessToken, userId, answer); });
}

void Integration::WallPost(const PostWallData& post, ResponseCallback callback) {
  Forward(std::move(callback), [&](auto& adapter, auto answer) { adapter.PostWall(post, answer); });
}

void Integration::InviteFriends(const InviteData& invite, ResponseCallback callback) {
  Forward(std::move(callback), [&](auto& adapter, auto answer) { adapter.Invite(invite, answer); });
}

void Integration::AppRequest(const InviteData& invite, ResponseCallback callback) {
  Forward(std::move(callback), [&](auto& adapter, auto answer) { adapter.FriendsRequest(invite, answer); });
}

void Integration::GetFriends(GetFriendsOptions options, FriendsCallback callback) {
  Forward(std::move(callback), [&](auto& adapter, auto answer) { adapter.GetFriends(options, answer); });
}

void Integration::GetUserProfile(GetProfileOptions options, ProfileCallback callback) {
  Forward(std::move(callback), [&](auto& adapter, auto answer) { adapter.GetUserProfile(options, answer); });
}

bool Integration::IsLogined() {
  return CheckAdapter() && Adapter()->IsLogined();
}

LoginResponse Integration::GetAuthData() {
  // Without an adapter this gives code 0, empty ids and the network None.
  return CheckAdapter() ? Adapter()->GetAuthData() : LoginResponse();
}

std::optional<SocialProfile> Integration::GetUserProfile() {
  return CheckAdapter() ? Adapter()->UserProfile() : std::nullopt;
}

void Integration::ClearLoginData() {
  if (CheckAdapter()) Adapter()->ClearLoginData();
}

}  // namespace bw
