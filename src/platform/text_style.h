#pragma once

#include <string>

#include "base/geometry.h"
#include "platform/picture.h"

namespace bw {

enum class Font { Display, Plain };
enum class TextAlign { Left, Center, Right };

// How a text looks. Lengths are in units; an outline's width is what shows outside the letters.
struct TextStyle {
  Font font = Font::Display;
  float size = 60;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor{0.34f, 0.19f, 0.06f, 1};
  float outerOutline = 0;
  Color outerOutlineColor{1, 1, 1, 1};
  // How far below the letters their shadow falls.
  float shadow = 0;
  Color shadowColor{0.16f, 0.08f, 0.02f, 0.35f};
  // Break lines at the width of the box.
  bool wrap = true;
  // Shrink the letters until the text fits the box, but not below minSize.
  bool fit = true;
  float minSize = 12;

  bool operator==(const TextStyle&) const = default;
};

// A text set in type.
struct TypesetText {
  // Its pivot is the middle of the block of lines. Null when the text is blank.
  PicturePtr picture;
  // The size of the block of lines.
  Vec2 size;
  // The letter size after fitting.
  float fontSize = 0;
  int lines = 0;
  bool rightToLeft = false;
};

}  // namespace bw
