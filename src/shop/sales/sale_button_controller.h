#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Image;
class Text;

enum class KindOfButton { Starter = 0, Pack = 1, Season = 2 };

// Draws the map's sale button: its picture, its discount and its countdown.
class SaleButtonController : public Component {
 public:
  void Init(KindOfButton kindOf, std::string discountText, std::string timerText) const;
  void ChangeTime(std::string timerText) const;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _artSprite;
  Ref<Node> _discountGO;
  Ref<Text> _discountTMC;
  Ref<Text> _timerTMC;
};

}  // namespace bw
