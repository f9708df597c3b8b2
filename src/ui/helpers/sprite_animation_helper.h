#pragma once

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"

namespace bw {

// Keeps its node's image in AnimatedColor, whatever else tints it.
class SpriteAnimationHelper : public Component {
 public:
  Color AnimatedColor;

 private:
  void Bind(Binder& bind) override {
    bind.Own(_mainSprite);
    bind.Read(AnimatedColor, "color");
  }
  void OnPrepareDraw() override { _mainSprite->color = AnimatedColor; }

  Ref<Image> _mainSprite;
};

}  // namespace bw
