#pragma once

#include <string_view>

#include "engine/render/visual.h"
#include "platform/picture.h"

namespace bw {

// A component that draws something in its node's rectangle. A disabled one draws nothing.
class Graphic : public Visual {
 public:
  // "color": multiplies into what is drawn.
  Color color;

 protected:
  void Bind(Binder& bind) override;
  // Null when the template names none; an unknown name fails the template.
  static PicturePtr BindPicture(Binder& bind, std::string_view name);
};

}  // namespace bw
