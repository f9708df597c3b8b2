/*
 * Fills a friend's card from a profile and keeps the profile's id, which the windows read back to
 * know whom to invite. Each derived card runs the base binding first and then adds its own
 * control.
 */
#include "social/invites/friend_node.h"

#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "social/avatars/avatar_view.h"
#include "social/contract/social_profile.h"

namespace bw {

void FriendNode::Bind(Binder& bind) {
  bind.Child(_avatar, "Avatar");
  bind.Child(_firstName, "FirstName");
  bind.Child(_lastName, "LastName");
}

void FriendNode::Load(const SocialProfile& profile) {
  _id = profile.Uid;
  // A profile with the id 42 gets a node named "Friend42".
  GetNode().SetName("Friend" + _id);
  _firstName->SetText(profile.FirstName);
  _lastName->SetText(profile.LastName);
  _avatar->Load(profile.PictureUrl, profile.Uid, false);
}

void FriendInviteNode::Bind(Binder& bind) {
  FriendNode::Bind(bind);
  bind.Own(ToggleControl);
}

void VkInviteFriendNode::Bind(Binder& bind) {
  FriendNode::Bind(bind);
  bind.Child(ActionButton, "Invite");
}

}  // namespace bw
