/*
 * Pages through the collection. OnStart works out the last page and opens one; from then on each
 * page change goes through ShowPage, which clamps the number, sets the arrows and refills the same
 * shelves.
 */
#include "ui/collection/item_storage_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "ui/collection/storage_shelf.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr int SEASONS_PER_PAGE = 12;

}  // namespace

void ItemStorageController::Bind(Binder& bind) {
  bind.Child(ExitButton, "Exit");
  bind.Child(LeftButton, "Left");
  bind.Child(RightButton, "Right");
  bind.Children(_shelfs, "Shelf");
}

void ItemStorageController::OnEnable() {
  Listen(ExitButton->OnClick,
         [] { AppController::GetInstance().LoadSceneAsync(AppController::MAP_SCENE_NAME); });
  Listen(LeftButton->OnClick, [this] { ShowPage(_screenIndex - 1); });
  Listen(RightButton->OnClick, [this] { ShowPage(_screenIndex + 1); });
}

void ItemStorageController::OnStart() {
  // The index of the last page: 30 seasons give 2, so pages 0 to 2. ShowPage clamps to it, so it
  // must be set first.
  MAX_PAGE = AppController::GetSeasonsCount() / SEASONS_PER_PAGE;
  WindowsController::GetInstance().SetWindowPoint({});
  FindSeasonPage();
}

void ItemStorageController::FindSeasonPage() {
  // openedSeason counts from 1: season 12 gives 11 / 12 = 0, and season 13 gives page 1.
  ShowPage((UserDataHolder::Session().openedSeason - 1) / SEASONS_PER_PAGE);
}

void ItemStorageController::ShowPage(int page) {
  _screenIndex = std::clamp(page, 0, MAX_PAGE);
  // The arrows come first: an item may turn the right one off through LockNextButton, and the
  // reverse order could turn it on again.
  CalcualteButtonVisibillity();
  EnableIcons();
}

void ItemStorageController::CalcualteButtonVisibillity() {
  LeftButton->SetActive(_screenIndex != 0);
  RightButton->SetActive(_screenIndex != MAX_PAGE);
}

void ItemStorageController::EnableIcons() {
  // With three shelves, page 1 starts at group 3.
  int group = _screenIndex * static_cast<int>(_shelfs.size());
  for (const auto& shelf : _shelfs) shelf->Initalize(group++, [this] { LockNextButton(); });
}

void ItemStorageController::LockNextButton() {
  RightButton->SetActive(false);
}

}  // namespace bw
