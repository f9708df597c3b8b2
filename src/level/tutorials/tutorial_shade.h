#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace bw {

// Darkens its node but for some windows. Each is lined with "picture", a frame in three by three equal parts
// whose outside has the shade's "color". Windows that share a side run together under one rim.
class TutorialShade : public Graphic {
 public:
  void Draw(Canvas& canvas) override;

  // In the node's space. They must not overlap.
  std::vector<Rect> windows;

 private:
  void Bind(Binder& bind) override;

  bool IsLit(Vec2 point) const;
  void DrawDarkness(Canvas& canvas) const;
  void DrawRim(Canvas& canvas, const Rect& window) const;

  PicturePtr _frame;
  // How much of the picture's edge the rim takes up.
  float _rimWidth = 0;
};

}  // namespace bw
