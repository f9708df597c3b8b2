/*
 * Creates and removes the cards of a mini top and picks their frames and the caption. A card
 * starts as a free place and becomes a person's when it is initialized, so both kinds come from
 * the same blueprint and sit in one list. Init must come before a new set of cards, or they would
 * join the old ones.
 */
#include "server/mini_top/uid_mini_top_controller.h"

#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "server/mini_top/mini_top_person_data.h"
#include "server/mini_top/uid_mini_top_entry.h"

namespace bw {
namespace {

constexpr std::string_view ENTRY = "top/mini_top_entry";

MinitopPlayersVariants FrameOf(const MiniTopPersonData& item, int placement) {
  using enum MinitopPlayersVariants;
  // Medals go before the player's own frame: the player gets Silver at placement 1 and Player at
  // placement 3.
  static constexpr MinitopPlayersVariants MEDALS[] = {Gold, Silver, Bronze};
  if (placement < std::ssize(MEDALS)) return MEDALS[placement];
  return item.isPlayer ? Player : Default;
}

}  // namespace

void UIDMiniTopController::Bind(Binder& bind) {
  bind.Child(_containerArea, "Content");
  bind.Child(_noOneOnLevel, "NoOne");
  bind.Child(_someOneOnLevel, "SomeOne");
}

void UIDMiniTopController::Init() {
  // The exchange empties the member first, so the list no longer holds cards that are being
  // destroyed.
  for (const auto& entry : std::exchange(_miniTopButtons, {})) {
    entry->SetActive(false);
    entry->GetNode().Destroy();
  }
}

void UIDMiniTopController::InstantiateEntry(const MiniTopPersonData& item, int placement) {
  UIDMiniTopEntry& entry = InstantiateDummy();
  entry.Initialize(item);
  entry.SetFrameType(FrameOf(item, placement));
  // The first card alone decides the caption. Persons come sorted, so a player who leads with 0
  // points means that nobody has scored; with a friend at 1200, the friend leads and "SomeOne"
  // shows.
  if (placement > 0) return;
  const bool isUnplayed = item.isPlayer && item.Score == 0;
  _noOneOnLevel->SetActive(isUnplayed);
  _someOneOnLevel->SetActive(!isUnplayed);
}

// Rows are made even while the panel is hidden, so that it is full when it shows.
UIDMiniTopEntry& UIDMiniTopController::InstantiateDummy() {
  return *_miniTopButtons.emplace_back(&Instantiate<UIDMiniTopEntry>(ENTRY, *_containerArea));
}

void UIDMiniTopController::Prepare() {
  Resources& resources = GetResources();
  resources.ReadPicturesOf(resources.GetBlueprint(ENTRY));
  UIDMiniTopEntry::ReadFramePictures();
  for (const std::string_view sprite : MiniTopPersonData::DummySprites()) resources.FindPicture(sprite);
}

void UIDMiniTopController::OnAvatarLoaded(const std::string& id, const PicturePtr& picture) const {
  for (const auto& entry : _miniTopButtons) entry->OnAvatarLoaded(id, picture);
}

}  // namespace bw
