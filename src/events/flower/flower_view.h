#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class Image;

// The potted flower at one stage of its growth.
class FlowerView : public Component {
 public:
  // When animated, it grows out of the stage before. The callback may be empty.
  void SetValue(int newValue, bool animated, Action callback = nullptr);

 private:
  void Bind(Binder& bind) override;
  void StartAnimation(int newValue, Action callback);
  void Blend(float share);

  Ref<Animator> _animator;
  Ref<Image> _flowerSprite;
  Ref<Image> _fadedSprite;
};

}  // namespace bw
