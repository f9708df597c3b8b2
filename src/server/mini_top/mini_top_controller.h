#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/picture.h"
#include "server/mini_top/mini_top_person_data.h"

namespace bw {

// The small ranking of one level: the player beside their friends.
class MiniTopController : public Component {
 public:
  void Init(const MiniTopPersonData& player, std::vector<MiniTopPersonData> others);
  // Best first.
  const std::vector<MiniTopPersonData>& Persons() const { return _persons; }

  virtual void OnAvatarLoaded(const std::string& id, const PicturePtr& picture) = 0;

 private:
  // Whether the farm's own characters take the places that no friend does.
  virtual bool FillsWithDummies() const { return false; }
  virtual void RefreshGraphics() = 0;
  void LoadAvatars();

  std::vector<MiniTopPersonData> _persons;
};

}  // namespace bw
