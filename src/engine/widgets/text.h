#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/graphic.h"

namespace bw {

// Draws "text" in any script. In a sized node it wraps and shrinks until it fits; without a size it is one
// centred run of lines. Nothing is laid out until it is drawn or measured.
class Text : public Graphic {
 public:
  enum class Font { Display, Plain };
  enum class Align { Left, Center, Right };

  void SetText(std::string text);
  const std::string& GetText() const { return _text; }
  // The width of that text on one line in this style, in the node's units.
  float MeasureWidth(std::string_view text) const;

  void Draw(Canvas& canvas) override;

  Font font = Font::Display;
  float fontSize = 64;
  Align align = Align::Center;
  bool wrap = true;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  // A second outline round the first.
  float outerOutline = 0;
  Color outerOutlineColor{0, 0, 0, 1};

 private:
  void Bind(Binder& bind) override;

  std::string _text;
};

}  // namespace bw
