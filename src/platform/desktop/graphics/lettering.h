#pragma once

#include "platform/desktop/graphics/bitmaps.h"
#include "platform/text_style.h"

namespace bw {

using CairoPath = PangoCairoOwned<cairo_path_t, &PangoCairoLibrary::cairo_path_destroy>;

// The shapes of a text's letters with their outlines and shadow. It no longer needs the fonts, so any
// thread can paint it.
class Lettering final : public Picture {
 public:
  // The path is in units, y down, around the middle of the block of lines; `ink` bounds it.
  // `thickening` is added all round the letters.
  Lettering(CairoPath path, Rect ink, const TextStyle& style, float thickening);

  Bitmap Paint(int width, int height) const override;

 private:
  void PaintLayer(cairo_t* context, Color color, float spread, float drop) const;

  CairoPath _path;
  TextStyle _style;
  float _thickening;
  Vec2 _topLeft;
};

}  // namespace bw
