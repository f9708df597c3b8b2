#pragma once

#include "server/mini_top/ui_base_mini_top_item.h"

namespace bw {

class Button;

enum class MinitopPlayersVariants { Default = 0, Gold = 1, Silver = 2, Bronze = 3, Player = 4 };

// One card of a level window's mini top. Until it is given a person it is a free place. Pressing any card
// invites friends.
class UIDMiniTopEntry : public UIBaseMiniTopItem {
 public:
  void Initialize(const MiniTopPersonData& data) override;
  void SetFrameType(MinitopPlayersVariants frameType);
  // The frames' pictures, which only the code names.
  static void ReadFramePictures();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> _button;
  Ref<Node> _person;
  Ref<Node> _freePlace;
  Ref<Text> _nameTextMesh;
  Ref<Image> _avatarFrame;
};

}  // namespace bw
