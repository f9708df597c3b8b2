/*
 * Reads the colour shared by the drawing widgets and looks up pictures named in templates, so that
 * a wrong name is reported while binding.
 */
#include "engine/widgets/graphic.h"

#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {

void Graphic::Bind(Binder& bind) {
  bind.Read(color, "color");
}

PicturePtr Graphic::BindPicture(Binder& bind, std::string_view name) {
  if (name.empty()) return nullptr;
  PicturePtr picture = GetResources().FindPicture(name);
  if (!picture) bind.Fail("there is no picture \"" + std::string(name) + "\"");
  return picture;
}

}  // namespace bw
