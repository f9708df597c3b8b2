#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Button;
class StorageShelf;

// The collection screen: one item for each finished season, twelve to a page. It opens at the page of the
// season that the map showed.
class ItemStorageController : public Component {
 public:
  // Opening the collection is reported nowhere.
  void SendOpenCollectionData() {}

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void FindSeasonPage();
  void ShowPage(int page);
  void CalcualteButtonVisibillity();
  void EnableIcons();
  void LockNextButton();

  Ref<Button> ExitButton;
  Ref<Button> LeftButton;
  Ref<Button> RightButton;
  std::vector<Ref<StorageShelf>> _shelfs;
  int _screenIndex = 0;
  int MAX_PAGE = 0;
};

}  // namespace bw
