#include "platform/desktop/graphics/lettering.h"

namespace bw {
namespace {

// Clear units around the ink, so that smoothing has an edge to fade into.
constexpr float MARGIN = 4;
// About thirty letters: counters and captions, which would flicker if they came a frame late.
constexpr int URGENT_PATH_LENGTH = 2500;

}  // namespace

Lettering::Lettering(CairoPath path, Rect ink, const TextStyle& style, float thickening)
    : _path(std::move(path)), _style(style), _thickening(thickening) {
  const float border = MARGIN + thickening + style.outline + style.outerOutline;
  _topLeft = {ink.min.x - border, ink.min.y - border};
  name = "text";
  size = {ink.max.x + border - _topLeft.x, ink.max.y + border + style.shadow - _topLeft.y};
  pivot = {-0.5f - _topLeft.x / size.x, 0.5f + _topLeft.y / size.y};
  urgent = _path->num_data <= URGENT_PATH_LENGTH;
}

Bitmap Lettering::Paint(int width, int height) const {
  Bitmap bitmap = BlankBitmap(width, height);
  const CairoContext owner = ContextOver(bitmap);
  cairo_t* context = owner.get();
  PangoCairo().cairo_scale(context, width / size.x, height / size.y);
  PangoCairo().cairo_translate(context, -_topLeft.x, -_topLeft.y);
  PangoCairo().cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  PangoCairo().cairo_set_tolerance(context, 0.2);

  const float inner = _thickening + _style.outline;
  const float outer = inner + _style.outerOutline;
  if (_style.shadow > 0) PaintLayer(context, _style.shadowColor, outer, _style.shadow);
  if (_style.outerOutline > 0) PaintLayer(context, _style.outerOutlineColor, outer, 0);
  if (_style.outline > 0) PaintLayer(context, _style.outlineColor, inner, 0);
  PaintLayer(context, _style.color, _thickening, 0);
  return bitmap;
}

void Lettering::PaintLayer(cairo_t* context, Color color, float spread, float drop) const {
  // The fill and the stroke overlap, so a translucent layer is painted solid and then faded as one.
  const bool translucent = color.a < 1;
  PangoCairo().cairo_save(context);
  if (translucent) PangoCairo().cairo_push_group(context);
  PangoCairo().cairo_translate(context, 0, drop);
  PangoCairo().cairo_append_path(context, _path.get());
  PangoCairo().cairo_set_source_rgb(context, color.r, color.g, color.b);
  PangoCairo().cairo_set_line_width(context, 2 * spread);
  if (spread > 0) PangoCairo().cairo_stroke_preserve(context);
  PangoCairo().cairo_fill(context);
  if (translucent) {
    PangoCairo().cairo_pop_group_to_source(context);
    PangoCairo().cairo_paint_with_alpha(context, color.a);
  }
  PangoCairo().cairo_restore(context);
}

}  // namespace bw
