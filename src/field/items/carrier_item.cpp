/*
 * Adds a cocoon and riders to the covers of CoveredItem, on the same cover bits. A hit that
 * PeelFirst hands to Peel ends a cocoon here and goes to the base class for other covers, while a
 * rider takes its hit through PassHitToRider.
 */
#include "field/items/carrier_item.h"

#include "field/field_controller.h"
#include "level/effects/field_particles_controller.h"

namespace bw {

void CarrierItem::SetCocoonState(bool on) {
  // A second wrapping would save TileRed over the real type, and unwrapping could not bring that
  // back.
  if (on == IsOnCocoon()) return;
  SetCover(Cover::Cocoon, on);
  if (on) {
    _preserveCocoonType = std::exchange(Type, ItemType::TileRed);
    _cocoon.Show(GetNode());
    _cocoon.Play("Appear");
  } else {
    Type = _preserveCocoonType;
    _cocoon.HideAfter("Vanish");
    RefreshGraphics();
  }
}

void CarrierItem::DamageCocoon() {
  SetCocoonState(false);
  MyFieldController->ParticlesController->Emit("Fluff", Coords, 8);
}

void CarrierItem::Peel(unsigned cover) {
  if (cover == Cover::Cocoon) return DamageCocoon();
  CoveredItem::Peel(cover);
}

void CarrierItem::SetRider(unsigned rider, bool on) {
  constexpr Color DUST{0.5f, 0.5f, 0.5f, 1};
  if (!on) MyFieldController->ParticlesController->EmmitBuubles(Coords, DUST);
  SetCover(rider, on);
}

bool CarrierItem::PassHitToRider(TilesDestroyer& destroyer) {
  const Board& board = MyFieldController->GetBoard();
  MovingItem* rider = nullptr;
  // A locust that can leave goes before a bee. One that is held leaves the choice to the bee's own
  // test.
  if (IsOnLocust() && CanLocustJumpAway()) {
    rider = board.GetLocust(Coords);
  } else if (IsOnBee() && CanBeeFlyAway()) {
    rider = board.GetBee(Coords);
  }
  if (rider) rider->Damage(destroyer);
  return rider != nullptr;
}

void CarrierItem::ClearType() {
  _cocoon.Hide();
  CoveredItem::ClearType();
}

}  // namespace bw
