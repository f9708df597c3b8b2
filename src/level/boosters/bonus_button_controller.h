#pragma once

#include "engine/scene/component.h"
#include "progress/bonus_types.h"

namespace bw {

class Button;
class Image;
class Text;

// A booster's button: it shows the stock, a plus when that is empty, or a padlock on the early levels.
class BonusButtonController : public Component {
 public:
  void RefreshButton();

  Event<BonusTypes> OnBonusButtonPressed;
  BonusTypes Type = BonusTypes::SingleTile;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Button> _bonusButton;
  Ref<Image> _image;
  Ref<Text> _quantityText;
  Ref<Node> _quantityObject;
  Ref<Node> _plusImage;
  Ref<Node> _padlock;
};

}  // namespace bw
