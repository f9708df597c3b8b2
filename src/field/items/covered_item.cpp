/*
 * Keeps the covers of an item as bits in _covers, next to the levels and overlays that belong to
 * them. The setters change the bit through SetCover, which also settles the drawing order and
 * whether the body shows, and then update the overlay. A hit comes in through PeelFirst, which
 * picks one cover and lets the virtual Peel play it with its sound and particles. ClearType drops
 * the covers and their pictures together.
 */
#include "field/items/covered_item.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "field/field_controller.h"
#include "level/effects/field_particles_controller.h"

namespace bw {
namespace {

constexpr int CRATE_PICTURES = 5;
constexpr int LOCK_PICTURES = 3;
constexpr int ROOT_QUARTERS = 4;
constexpr int ROOT_STRENGTH = 3;

}  // namespace

bool CoveredItem::IsCanSelect() const {
  return !UnderBlockade() && SelectableItem::IsCanSelect();
}

void CoveredItem::SetCover(unsigned cover, bool on) {
  _covers = on ? _covers | cover : _covers & ~cover;
  // Falling items pass behind held ones. A root's first quarter carries the grass under the other three.
  GetNode().SetOrder(!UnderBlockade() ? 0 : _rootType == 1 ? 1 : 2);
  if (!MainGraphicsTransform) return;
  // Sand is missing here although it counts as opaque: the body stays active under it.
  const bool showBody = !HasCover(Cover::Block | Cover::Root | Cover::Cocoon);
  // Without this check the body would swell again at each change of a cover that does not hide it.
  if (showBody == MainGraphicsTransform->IsActiveSelf()) return;
  MainGraphicsTransform->SetActive(showBody);
  if (showBody) _motion.Start(BodyMotion::Kind::Swell);
}

// Levels above the highest picture share that picture: a crate of level 7 shows "crate_5", and so
// does one of level 5. At 0 or below the overlay vanishes.
void CoveredItem::ShowGrade(Overlay& overlay, std::string_view prefix, int level, int highest) {
  if (level <= 0) return overlay.HideAfter("Vanish");
  overlay.Show(GetNode());
  overlay.SetPicture(Format("{0}_{1}", prefix, std::min(level, highest)));
}

void CoveredItem::SetUpperBlockState(int level) {
  _upperBlockLevel = std::max(level, 0);
  SetCover(Cover::Block, level > 0);
  ShowGrade(_crate, "crate", level, CRATE_PICTURES);
}

void CoveredItem::DecreaseUpperBlockState() {
  SetUpperBlockState(_upperBlockLevel - 1);
  // At five or more the picture may be the same as before the hit, as when level 6 drops to 5 and
  // both show "crate_5".
  if (_upperBlockLevel >= CRATE_PICTURES)
    Log::Info(Format("cannot play animation for upper block level: {0}", _upperBlockLevel));
  _crate.Play("Decrease");
  MyFieldController->ParticlesController->Emit("Splinters", Coords, 7);
}

void CoveredItem::SetUpperLockState(int level) {
  _upperLockLevel = std::max(level, 0);
  SetCover(Cover::Lock, level > 0);
  ShowGrade(_lock, "lock", level, LOCK_PICTURES);
}

void CoveredItem::DamageUpperLock() {
  SetUpperLockState(_upperLockLevel - 1);
  _lock.Play("Decrease");
  MyFieldController->ParticlesController->Emit("Shards", Coords, 6);
}

void CoveredItem::SetRootType(int type) {
  // Set before SetCover, which reads the quarter to choose the drawing order.
  _rootType = std::max(type, 0);
  _rootLevel = ROOT_STRENGTH;
  SetCover(Cover::Root, type > 0);
  if (!IsOnRoot()) {
    _root.HideAfter("Vanish");
    MyFieldController->ParticlesController->EmmitRootsExplode(Coords);
    return;
  }
  _root.Show(GetNode()).Find("Grass")->SetActive(type == 1);
  ShowRootLevel();
}

void CoveredItem::ShowRootLevel() {
  _root.SetPicture(Format("root_{0}_{1}", std::min(_rootType, ROOT_QUARTERS), _rootLevel));
}

// Wears one quarter from 3 down to 0 but leaves the cover on, so a worn out quarter still holds
// its item until SetRootType(0) or ClearType. The field hears of each hit, even one that finds the
// level at 0.
void CoveredItem::DecreaseRootLevel() {
  if (_rootLevel > 0) {
    --_rootLevel;
    SoundManager::PlaySound(SoundType::Crate);
    MyFieldController->ParticlesController->EmmitRootsExplode(Coords);
    ShowRootLevel();
    _root.Play("Decrease");
  }
  MyFieldController->OnRootDamaged(Coords);
}

void CoveredItem::SetSpreadState(bool enabled) {
  // Setting the same state again must not replay "Appear" or "Vanish".
  if (enabled == IsOnSpread()) return;
  SetCover(Cover::Sand, enabled);
  if (!enabled) return _sand.HideAfter("Vanish");
  _sand.Show(GetNode());
  // Sand that grows during a move pours in; the level's own is just there.
  if (MyFieldController->IsBusy()) _sand.Play("Appear");
}

void CoveredItem::SetNetState(bool enabled, bool animated) {
  SetCover(Cover::Net, enabled);
  if (!enabled) return _net.HideAfter("Vanish");
  _net.Show(GetNode());
  if (animated) _net.Play("Appear");
}

// The order of the list is the order of peeling: with {Block, Net}, an item under both loses a
// crate level and keeps its net. Covers behind the first match are untouched, so one call plays
// one hit.
unsigned CoveredItem::PeelFirst(std::initializer_list<unsigned> covers) {
  const auto first = std::ranges::find_if(covers, [this](unsigned cover) { return HasCover(cover); });
  if (first == covers.end()) return 0;
  Peel(*first);
  return *first;
}

// Crates, locks and roots lose one level, while net and sand go at once. Riders and the cocoon
// match no case here; CarrierItem overrides this for the cocoon.
void CoveredItem::Peel(unsigned cover) {
  switch (cover) {
    case Cover::Root:
      return DecreaseRootLevel();
    case Cover::Block:
      SoundManager::PlaySound(SoundType::Crate);
      return DecreaseUpperBlockState();
    case Cover::Lock:
      SoundManager::PlaySound(SoundType::Metal);
      return DamageUpperLock();
    case Cover::Net:
      MyFieldController->ParticlesController->Emit("Fluff", Coords, 5);
      return SetNetState(false, false);
    case Cover::Sand:
      SoundManager::PlaySound(SoundType::Sand);
      // The sand is taken off before the field is told, so the field finds the cell already
      // without it.
      SetSpreadState(false);
      MyFieldController->SpreadDamaged();
      return MyFieldController->ParticlesController->EmmitSpread(Coords);
  }
}

void CoveredItem::ClearType() {
  SetCover(Cover::Any, false);
  _upperBlockLevel = _upperLockLevel = _rootType = _rootLevel = 0;
  // Hides the overlays directly, without the "Vanish" animation that the setters play.
  for (Overlay* overlay : {&_crate, &_lock, &_sand, &_net, &_root}) overlay->Hide();
  SelectableItem::ClearType();
}

}  // namespace bw
