#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class Image;
class Text;

// One season's place on a shelf. Once earned, its item leads back to that season on the map.
class StorageItem : public Component {
 public:
  // Calls back when the season after this one is unfinished.
  void Initalize(int season, const Action& callbackLockNextButton);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnLevelButtonPressed();

  Ref<Button> MyButton;
  Ref<Node> _emptySprite;
  Ref<Image> _itemSprite;
  Ref<Node> _counterBlock;
  Ref<Text> _seasonScore;
  Ref<Text> _seasonNumber;
  // -1 until the item is earned.
  int linkToLevel = -1;
};

}  // namespace bw
