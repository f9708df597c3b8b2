#include "engine/widgets/text.h"

#include "engine/render/canvas.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "platform/display.h"

namespace bw {

void Text::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Read(_text, "text");
  bind.ReadChoice(font, "font", {"display", "plain"});
  bind.Read(fontSize, "fontSize");
  bind.ReadChoice(align, "align", {"left", "center", "right"});
  bind.ReadChoice(verticalAlign, "verticalAlign", {"top", "middle", "bottom"});
  bind.Read(wrap, "wrap");
  bind.Read(lineSpacing, "lineSpacing");
  bind.Read(outline, "outline");
  bind.Read(outlineColor, "outlineColor");
  bind.Read(outerOutline, "outerOutline");
  bind.Read(outerOutlineColor, "outerOutlineColor");
  bind.Read(shadow, "shadow");
  bind.Read(shadowColor, "shadowColor");
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _isLaidOut = false;
}

float Text::MeasureWidth(std::string_view text) const {
  return GetDisplay().Typeset(std::string(text), Style(), {}).size.x;
}

// Bare letters are set in white and tinted when drawn, so a change of colour paints nothing anew.
TextStyle Text::Style() const {
  return {.font = font,
          .size = fontSize,
          .color = IsBare() ? Color() : color.WithAlpha(1),
          .align = align,
          .lineSpacing = lineSpacing,
          .outline = outline,
          .outlineColor = outlineColor,
          .outerOutline = outerOutline,
          .outerOutlineColor = outerOutlineColor,
          .shadow = shadow,
          .shadowColor = shadowColor,
          .wrap = wrap,
          .minSize = fontSize / 5};
}

const TypesetText& Text::Layout() {
  const TextStyle style = Style();
  const Vec2 box = GetNode().ResolvedSize();
  if (_isLaidOut && style == _layoutStyle && box == _layoutBox) return _layout;
  _layout = GetDisplay().Typeset(_text, style, box);
  _layoutStyle = style;
  _layoutBox = box;
  _isLaidOut = true;
  return _layout;
}

Rect Text::Bounds() {
  const Vec2 size = Layout().size;
  // Each alignment counts from -1 through 0 to 1 towards the right or the bottom.
  const Vec2 side{static_cast<float>(align) - 1, 1 - static_cast<float>(verticalAlign)};
  const Vec2 middle = (_layoutBox - size) / 2 * side;
  return {middle - size / 2, middle + size / 2};
}

void Text::Draw(Canvas& canvas) {
  if (_text.empty()) return;
  // A text in a box cannot stray far from it, so one that is out of sight need not be laid out.
  const Vec2 box = canvas.Size();
  if (box.x > 0 && box.y > 0 && !canvas.Shows(Rect::Centered(box + Vec2{fontSize, fontSize}))) return;
  const Picture* picture = Layout().picture.get();
  if (!picture) return;
  const Vec2 middle = Bounds().Center() - picture->pivot * picture->size;
  canvas.DrawRect({.picture = picture, .color = IsBare() ? color : Color().WithAlpha(color.a)},
                  {middle - picture->size / 2, middle + picture->size / 2});
}

}  // namespace bw
