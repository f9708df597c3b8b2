/*
 * Draws a picture or a plain colour in the node's box. Draw picks the patch to cover according to
 * fit, gives up early on what is empty or out of sight, and hands tiled, sectored, sliced and
 * shining pictures to the helpers for shapes. Setting a picture may also give the node its size
 * and pivot.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/image_shapes.h"

namespace bw {
namespace {

// For a picture of 200 by 100 in a box of 100 by 100, Contain gives a rectangle of 100 by 50.
// Cover fills the box and shows only the middle half of the width, uv 0.25 to 0.75. Tile gets the
// whole box, like Stretch.
Patch FitPicture(Vec2 picture, Vec2 box, Image::Fit fit) {
  const Vec2 zoom{box.x / picture.x, box.y / picture.y};
  if (fit == Image::Fit::Contain) return {Rect::Centered(picture * std::min(zoom.x, zoom.y))};
  if (fit != Image::Fit::Cover) return {Rect::Centered(box)};
  const Vec2 half = zoom / std::max(zoom.x, zoom.y) / 2;
  return {Rect::Centered(box), {Vec2{0.5f, 0.5f} - half, Vec2{0.5f, 0.5f} + half}};
}

// Canvas units per picture unit, taken from the axis that is enlarged more.
float ZoomOf(const Patch& patch, Vec2 picture) {
  const Vec2 shown = picture * patch.uv.Size();
  return std::max(patch.rect.Size().x / shown.x, patch.rect.Size().y / shown.y);
}

}  // namespace

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.ReadChoice(fit, "fit", {"contain", "cover", "stretch", "tile"});
  bind.ReadChoice(fill, "fill", {"right", "up", "clockwise"});
  bind.Read(fillAmount, "fillAmount");
  bind.Read(additive, "additive");
  bind.Read(solid, "solid");
  bind.Read(grey, "grey");
  bind.Read(round, "round");
  bind.Read(shineWidth, "shineWidth");
  std::string name;
  bind.Read(name, "picture");
  if (!name.empty()) SetPicture(BindPicture(bind, name));
}

void Image::SetPicture(std::string_view name) {
  PicturePtr picture = name.empty() ? nullptr : GetResources().FindPicture(name);
  if (!picture && !name.empty()) {
    Log::Error("There is no picture \"" + std::string(name) + "\" for " + GetNode().Path());
  }
  SetPicture(std::move(picture));
}

void Image::SetPicture(PicturePtr picture) {
  _picture = std::move(picture);
  if (_picture) ShapeNode();
}

void Image::ShapeNode() {
  Node& node = GetNode();
  // A size other than the one last lent was set by someone else and must not be overwritten. Both
  // start out equal on a node without a size, which is how the first picture gets in.
  if (node.size != _lentSize || node.stretch != Vec2()) return;
  node.size = _lentSize = _picture->size;
  if (node.pivot == _lentPivot) node.pivot = _lentPivot = _picture->pivot;
}

void Image::Draw(Canvas& canvas) {
  const Rect box = Rect::Centered(canvas.Size());
  const float amount = Clamp01(fillAmount);
  // An empty box has to stop here, before its size is used to fit the picture.
  if ((!_picture && !solid) || amount == 0 || box.max.x <= 0 || box.max.y <= 0) return;

  Brush brush{.picture = _picture.get(), .color = color, .additive = additive, .grey = grey};
  const bool sliced = _picture && _picture->IsSliced();
  const Patch patch = _picture && !sliced ? FitPicture(_picture->size, canvas.Size(), fit) : Patch{box};
  const bool tiled = _picture && fit == Fit::Tile;
  if (_picture && !sliced && !tiled) brush.zoom = ZoomOf(patch, _picture->size);
  if (!canvas.Shows(patch.rect)) return canvas.Anticipate(brush, patch.rect);
  if (tiled) return DrawTiled(canvas, brush, box);

  const Vec2 filled = fill == Fill::Up ? Vec2{1, amount} : Vec2{amount, 1};
  // This comes before the sliced case, so a round or clockwise picture ignores its slice borders.
  // A round one is also filled by angle, whatever the fill direction.
  if (round || fill == Fill::Clockwise) {
    DrawSector(canvas, brush, patch, amount, round);
  } else if (sliced) {
    DrawSliced(canvas, brush, box, filled);
  } else {
    const Patch part = patch.Part({}, filled);
    canvas.DrawRect(brush, part.rect, part.uv);
  }
  if (shine > 0 && shine < 1) DrawShine(canvas, brush, patch, shine, shineWidth);
}

}  // namespace bw
