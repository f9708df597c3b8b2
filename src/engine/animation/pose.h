#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/animation/animation_set.h"

namespace bw {

class Graphic;
class Image;
class Node;

// One animation state's hold on its nodes: it remembers how they stood, so that it can move them from there
// and put them back.
class Pose {
 public:
  Pose(const AnimationState& state, Node& owner);

  // Null when the node is missing or lacks the component that the track needs.
  static Node* FindTarget(const AnimationTrack& track, Node& owner);

  void Apply(float time) const;
  void Restore() const;

 private:
  struct Hold {
    const AnimationTrack* track = nullptr;
    Ref<Node> node;
    Graphic* graphic = nullptr;
    Image* image = nullptr;
    Vec2 scale;
    float number = 0;
    Color color;
    PicturePtr picture;
  };

  static void Set(const Hold& hold, float number, Color color, const PicturePtr& picture);

  std::vector<Hold> _holds;
};

}  // namespace bw
