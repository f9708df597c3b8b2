#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class Animator;
class Image;

// The treasure chest of the events' windows. It wobbles until it is opened.
class EventChest : public Component {
 public:
  // The pictures are "<skin>_base", "<skin>_lid" and "<skin>_lid_open".
  void SetSkin(std::string_view skin);
  void Open();

 private:
  void Bind(Binder& bind) override;

  Ref<Animator> _animator;
  Ref<Image> _base;
  Ref<Image> _lid;
  Ref<Image> _openLid;
};

}  // namespace bw
