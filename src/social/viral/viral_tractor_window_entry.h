#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class AvatarView;
class Text;

// One seat of a tractor's crew: its title, and the portrait of whoever has taken it. The player drives.
class ViralTractorWindowEntry : public Component {
 public:
  enum class ViralTractorKindOfEntry { Driver = 0, Mech = 1, Mate = 2 };

  void Init();
  // The driver's seat ignores both and shows the player.
  void InitAuth(const std::string& profileID, const std::string& pictureURL);

  ViralTractorKindOfEntry MyKindOfEntry = ViralTractorKindOfEntry::Driver;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowTaken(bool taken) const;

  Ref<Text> _label;
  Ref<Node> _readyUp;
  Ref<AvatarView> _socialAvatar;
};

}  // namespace bw
