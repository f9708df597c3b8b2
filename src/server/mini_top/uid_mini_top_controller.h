#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/picture.h"

namespace bw {

class UIDMiniTopEntry;
struct MiniTopPersonData;

// The row of cards of a level window's mini top, and the caption over it.
class UIDMiniTopController : public Component {
 public:
  // Removes the cards.
  void Init();
  // The best has placement 0.
  void InstantiateEntry(const MiniTopPersonData& item, int placement);
  UIDMiniTopEntry& InstantiateDummy();
  void OnAvatarLoaded(const std::string& id, const PicturePtr& picture) const;
  // Reads what the cards are made of, which the window that holds them does not name: they are made as it
  // opens, in the busiest frame of a level.
  static void Prepare();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _containerArea;
  Ref<Node> _noOneOnLevel;
  Ref<Node> _someOneOnLevel;
  std::vector<Ref<UIDMiniTopEntry>> _miniTopButtons;
};

}  // namespace bw
