#include "server/mini_top/mini_top_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "social/avatars/avatar_loader.h"

namespace bw {
namespace {

constexpr size_t PODIUM = 3;

void SortByScore(std::vector<MiniTopPersonData>& persons) {
  std::ranges::stable_sort(persons, std::greater(), &MiniTopPersonData::Score);
}

}  // namespace

void MiniTopController::Init(const MiniTopPersonData& player, std::vector<MiniTopPersonData> others) {
  SortByScore(others);
  _persons.clear();
  _persons.emplace_back().Copy(player, true);
  // From three friends on, the player takes the place of the last.
  for (size_t slot = 1; slot < std::max(PODIUM, others.size()); ++slot) {
    if (slot <= others.size()) {
      _persons.emplace_back().Copy(others[slot - 1], false);
    } else if (FillsWithDummies()) {
      _persons.emplace_back().MakeDummy(static_cast<int>(slot));
    }
  }
  SortByScore(_persons);
  RefreshGraphics();
  LoadAvatars();
}

void MiniTopController::LoadAvatars() {
  AvatarLoader& loader = *AppController::GetInstance().AvatarLoader;
  // Followed while the top is covered too, so that an avatar that arrives meanwhile is not lost.
  loader.OnAvatarLoaded.Unsubscribe(this);
  loader.OnAvatarLoaded.Subscribe(this, [this](const LoadedAvatarData& avatar) {
    if (avatar.Texture) OnAvatarLoaded(avatar.Id, avatar.Texture);
  });
  for (const MiniTopPersonData& person : _persons) loader.LoadAvatar(person.PictureUrl, person.Id, true);
}

}  // namespace bw
