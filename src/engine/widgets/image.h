#pragma once

#include <string_view>

#include "engine/widgets/graphic.h"
#include "platform/picture.h"

namespace bw {

// Draws a "picture", or with "solid" a rectangle of its colour. A node without a size takes the picture's own
// size and pivot, and follows later pictures too. In a sized node a picture with slice borders is stretched
// between them, and any other goes by "fit".
class Image : public Graphic {
 public:
  enum class Fit { Contain, Cover, Stretch, Tile };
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
  // Fills the node with plain colour while there is no picture.
  bool solid = false;
  // Drained of its colours, as for something locked.
  bool grey = false;
  // Cut to the ellipse that fits the node, as for a portrait in a round frame.
  bool round = false;
  // Where a slanted band of light lies: it has just left the picture at 0 (left) and at 1 (right).
  float shine = 0;
  // Half the band's width, as a share of the picture's.
  float shineWidth = 0.15f;

 protected:
  void Bind(Binder& bind) override;

 private:
  void ShapeNode();

  PicturePtr _picture;
  // What the last picture gave the node. Once the node has other values, they are its own.
  Vec2 _lentSize;
  Vec2 _lentPivot;
};

}  // namespace bw
