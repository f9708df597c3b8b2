#pragma once

#include "engine/scene/component.h"
#include "progress/bonus_types.h"

namespace bw {

class Button;
class Image;
class Text;

// The panel that stands in for the booster buttons while one is in use, with a tip on request.
class BonusDescriptionController : public Component {
 public:
  void ShowDescription(BonusTypes type);
  void HideDescription() { SetActive(false); }
  // The booster is spent: there is no going back.
  void DisableCancel();

  Event<> OnCancelButtonPressed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

  Ref<Image> _icon;
  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Text> _quantity;
  Ref<Button> _cancelButton;
  Ref<Button> _infoButton;
  Ref<Node> _tip;
  float _timer = 0;
};

}  // namespace bw
