/*
 * Handles items that are collected when hit bare. Damage takes direct hits and DamageAsNearItem
 * those from beside; both take off covers through PeelFirst, and only a direct hit leads to
 * Collect.
 */
#include "field/items/cargo/bottom_item.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {
namespace {

constexpr std::pair<ItemType, std::string_view> PICTURES[] = {{ItemType::BottomItem, "down"},
                                                              {ItemType::Manure, "manure"},
                                                              {ItemType::Bailer, "bailer"},
                                                              {ItemType::Glove, "glove"},
                                                              {ItemType::Hose, "hose"}};

}  // namespace

// One class serves five kinds that differ in their picture; a type outside the table keeps the
// picture it has.
void BottomItem::RefreshGraphics() {
  for (const auto& [kind, picture] : PICTURES) {
    if (kind == Type) MainSprite->SetPicture(picture);
  }
}

// The hit is reported before its cover comes off, and a bare item leaves the board with that report.
void BottomItem::Damage(TilesDestroyer& destroyer) {
  if (_rootPause.IsRunning()) return destroyer.OnSingleTileDamaged(*this, false);
  // Settled before the report, which has to say whether the item goes.
  const bool isBare = !HasCover(Cover::Net | Cover::Lock | Cover::Root | Cover::Sand | Cover::Block);
  destroyer.OnSingleTileDamaged(*this, isBare);
  if (isBare) return Collect();
  PeelFirst({Cover::Net, Cover::Lock, Cover::Root, Cover::Sand, Cover::Block});
}

// Takes off a root or, failing that, sand or a block. Net and lock stay on, and a bare item is not
// collected.
void BottomItem::DamageAsNearItem(TilesDestroyer& destroyer) {
  if (_rootPause.IsRunning() || !PeelFirst({Cover::Root})) PeelFirst({Cover::Sand, Cover::Block});
  destroyer.OnSingleTileDamaged(*this, false);
}

// Starts the pause with the peeling itself, so it covers roots taken by either kind of hit.
void BottomItem::Peel(unsigned cover) {
  if (cover == Cover::Root) _rootPause.Start();
  CoveredItem::Peel(cover);
}

void BottomItem::Collect() {
  // Lets only the first call through, so a second hit cannot count the goal twice.
  if (std::exchange(_destroyReported, true)) return;
  MyFieldController->TaskController->ReportBottomItemDestroyed(*this);
  MyFieldController->ParticlesController->Emit("Ring", Coords, 1);
  MyFieldController->ParticlesController->Emit("Stars", Coords, 8);
  GetNode().Destroy();
}

}  // namespace bw
