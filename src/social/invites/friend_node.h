#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class AvatarView;
class Button;
struct SocialProfile;
class Text;
class Toggle;

// A friend's card: portrait and names.
class FriendNode : public Component {
 public:
  void Load(const SocialProfile& profile);
  const std::string& GetId() const { return _id; }

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<AvatarView> _avatar;
  Ref<Text> _firstName;
  Ref<Text> _lastName;
  std::string _id;
};

// A card that can be ticked.
class FriendInviteNode : public FriendNode {
 public:
  Ref<Toggle> ToggleControl;

 private:
  void Bind(Binder& bind) override;
};

// A card with a button that invites this one friend.
class VkInviteFriendNode : public FriendNode {
 public:
  Ref<Button> ActionButton;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace bw
