/*
 * Lists the pictures of the configured folders once, at construction, and then hands them to the
 * display, up to 24 a step, until the list is used up.
 */
#include "engine/render/picture_preloader.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "platform/display.h"

namespace bw {
namespace {

constexpr std::size_t PICTURES_PER_STEP = 24;

}  // namespace

PicturePreloader::PicturePreloader(Resources& resources, Display& display)
    : _resources(resources), _display(display) {
  for (const Json& group : resources.GetJson("config/preload.json").Items()) {
    for (const std::string& folder : group.GetStrings("folders")) {
      for (std::string& name : resources.PictureNames(folder))
        _items.push_back({std::move(name), group["width"].AsFloat()});
    }
  }
}

void PicturePreloader::Step() {
  const Vec2 pixels = _display.PixelSize();
  // The width of the largest area of the scene's shape that fits the display: a view twice as wide
  // as high gets 800 out of 1000 by 400 pixels.
  const float viewPixels = std::min(pixels.x, pixels.y * Scene::VIEW_SIZE.x / Scene::VIEW_SIZE.y);
  for (const std::size_t end = std::min(_next + PICTURES_PER_STEP, _items.size()); _next < end; ++_next) {
    const Item& item = _items[_next];
    Log::Guard([&] { _display.Preload(_resources.FindPicture(item.name), viewPixels / item.cameraWidth); });
  }
}

}  // namespace bw
