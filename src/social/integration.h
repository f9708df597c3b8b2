#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "social/contract/base_social_adapter.h"

namespace bw {

class VKMobileAdapter;

// The game's one way into the social networks. It holds the adapter of one network at a time and forwards to
// it. Every callback is called exactly once: at once when there is no adapter, and with code 0 when the
// adapter is replaced before it has answered.
class Integration : public Component {
 public:
  static constexpr float TIMEOUT = 15;

  // Names the class that speaks to a network.
  template <class Adapter>
  static void SetAdapterClass(SocialNetworkType type) {
    _instance->_adapterClasses[type] = [](Node& node) -> BaseSocialAdapter& {
      return node.AddComponent<Adapter>();
    };
  }
  // The setting "social.<facebook|vk|ok|apple>.<key>".
  static std::string NetworkSetting(SocialNetworkType type, std::string_view key);
  // It has an adapter class and an application id.
  static bool IsConfigured(SocialNetworkType type);

  // Makes that network's adapter the current one. False, and no change, when it is not configured.
  static bool AddAdapter(SocialNetworkType type);
  static bool CheckAdapter() { return Adapter() != nullptr; }
  // Null unless the current adapter is of that class.
  template <class T = BaseSocialAdapter>
  static T* Adapter() {
    return _instance ? dynamic_cast<T*>(_instance->_adapter.Get()) : nullptr;
  }

  static VKMobileAdapter* GetVkModileAdapter();

  static void Login(LoginOptions options, LoginCallback callback);
  // `type` says whose stored session to end when no adapter exists yet.
  static void Logout(ResponseCallback callback, SocialNetworkType type);
  static void CheckToken(const std::string& accessToken, const std::string& userId,
                         ResponseCallback callback);
  static void WallPost(const PostWallData& post, ResponseCallback callback);
  static void InviteFriends(const InviteData& invite, ResponseCallback callback);
  static void AppRequest(const InviteData& invite, ResponseCallback callback);
  static void GetFriends(GetFriendsOptions options, FriendsCallback callback);
  static void GetUserProfile(GetProfileOptions options, ProfileCallback callback);

  static bool IsLogined();
  static LoginResponse GetAuthData();
  static std::optional<SocialProfile> GetUserProfile();
  static void ClearLoginData();

 private:
  void OnCreate() override { _instance = this; }

  template <class Response, class Operation>
  static void Forward(std::function<void(const Response&)> callback, Operation operation);
  void RemoveAdapter();

  static inline Ref<Integration> _instance;

  std::map<SocialNetworkType, BaseSocialAdapter& (*)(Node&)> _adapterClasses;
  Ref<BaseSocialAdapter> _adapter;
  SocialNetworkType _adapterType = SocialNetworkType::None;
  // How to fail each operation that the adapter has not answered yet: an adapter destroyed midway, or a
  // sign-out with none, would otherwise leave its callers waiting for ever.
  std::map<int, Action> _unanswered;
  int _operations = 0;
};

}  // namespace bw
