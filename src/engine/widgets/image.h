#pragma once

#include <string_view>

#include "engine/widgets/graphic.h"
#include "platform/picture.h"

namespace bw {

// Draws a "picture". A node without a size takes the picture's own size and pivot, and follows later pictures
// too. In a sized node a picture with slice borders is stretched between them, and any other goes by "fit".
class Image : public Graphic {
 public:
  enum class Fit { Contain, Cover, Stretch };
  // Which way a partly filled picture grows.
  enum class Fill { Right, Up, Clockwise };

  // An empty name clears the picture. An unknown one is logged and clears it too.
  void SetPicture(std::string_view name);
  void SetPicture(PicturePtr picture);
  const PicturePtr& GetPicture() const { return _picture; }

  void Draw(Canvas& canvas) override;

  Fit fit = Fit::Contain;
  Fill fill = Fill::Right;
  float fillAmount = 1;
  // Adds its light to what lies behind.
  bool additive = false;

 private:
  void Bind(Binder& bind) override;

  PicturePtr _picture;
};

}  // namespace bw
