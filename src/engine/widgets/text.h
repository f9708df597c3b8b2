#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/graphic.h"
#include "platform/text_style.h"

namespace bw {

// Draws "text" in any script. In a sized node it wraps and shrinks until it fits; without a size it is one
// centred run of lines. Nothing is laid out until it is drawn or measured. Its colour is the letters'; the
// outlines have their own.
class Text : public Graphic {
 public:
  using Font = bw::Font;
  using Align = TextAlign;
  enum class VerticalAlign { Top, Middle, Bottom };

  void SetText(std::string text);
  const std::string& GetText() const { return _text; }
  // The width of that text on one line in this style, in the node's units.
  float MeasureWidth(std::string_view text) const;
  // The block of lines as it is drawn, in the node's space.
  Rect Bounds();
  // The text as it is drawn: its size after shrinking, its lines and its direction.
  const TypesetText& Layout();

  void Draw(Canvas& canvas) override;

  Font font = Font::Display;
  float fontSize = 64;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  // A second outline round the first.
  float outerOutline = 0;
  Color outerOutlineColor{0, 0, 0, 1};
  // How far below the letters their shadow falls.
  float shadow = 0;
  Color shadowColor = TextStyle().shadowColor;

 protected:
  void Bind(Binder& bind) override;

 private:
  bool IsBare() const { return outline <= 0 && outerOutline <= 0 && shadow <= 0; }
  TextStyle Style() const;

  std::string _text;
  // The last layout, and what it was made for.
  TypesetText _layout;
  TextStyle _layoutStyle;
  Vec2 _layoutBox;
  bool _isLaidOut = false;
};

}  // namespace bw
