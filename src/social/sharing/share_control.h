#pragma once

#include "engine/scene/component.h"
#include "social/contract/social_requests.h"

namespace bw {

class Button;
class UIBaseShareIndication;

// A window's "Share" button with its indication. It has the player sign in if need be, posts to their wall,
// and shows how that went.
class ShareControl : public Component {
 public:
  // `onShared` runs once the success has been shown.
  void Init(std::function<PostWallData()> makePost, Action onShared);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void PostAction();
  void LoginForWinPost();

  Ref<Button> _shareButton;
  Ref<UIBaseShareIndication> _indication;
  std::function<PostWallData()> _makePost;
  PostWallDataPtr _postWallData;
};

}  // namespace bw
