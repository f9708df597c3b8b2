/*
 * Finds where a locust may hop, takes its single hit and draws it. The hop table is split by
 * level, and each candidate cell is checked against the board before it is offered. Choosing among
 * those cells and making the hop are left to the caller. A hit is reported to the destroyer and to
 * the goals, and the base class clears the carrier's flag in between.
 */
#include "field/items/riders/locust.h"

#include <span>

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "field/tiles_destroyer.h"
#include "level/task_controller.h"

namespace bw {
namespace {

// The long hops come first.
constexpr ItemCoords HOPS[] = {{2, 0},  {-2, 0},  {0, 2}, {0, -2}, {1, 1}, {-1, 1},
                               {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr std::size_t LONG_HOPS = 8;

}  // namespace

void Locust::Bind(Binder& bind) {
  Rider::Bind(bind);
  bind.Child(_leap, "Leap");
}

void Locust::MarkCarrier(BaseItem& carrier, bool on) const {
  if (ILocustAvailable* seat = carrier.AsLocustAvailable()) seat->SetLocustState(on);
}

bool Locust::CanStepOn(ItemCoords cell) const {
  const Board& board = MyFieldController->GetBoard();
  const ILocustAvailable* seat = board.Main(cell) ? board.Main(cell)->AsLocustAvailable() : nullptr;
  return seat && seat->CanBeTargetForLocust() && !board.GetLocust(cell);
}

bool Locust::IsBlockedBy(BaseItem* item) {
  const ILocustAvailable* seat = item ? item->AsLocustAvailable() : nullptr;
  return !seat || !seat->CanLocustJumpAway();
}

// Level 1 gets the 4 short hops, level 2 the whole table of 12, any other level nothing.
std::span<const ItemCoords> Locust::GetAllPossibleMoves() const {
  if (_level == 1) return std::span(HOPS).subspan(LONG_HOPS);
  return std::span(HOPS).first(_level == 2 ? std::size(HOPS) : 0);
}

std::vector<ItemCoords> Locust::FindLandingCells() const {
  std::vector<ItemCoords> cells;
  if (IsBlockedBy(Carrier())) return cells;
  // At level 1 the count stops at 4, so every free neighbour is offered. At level 2 the ninth try
  // ends the search if a long hop was found.
  for (std::size_t tried = 0; const ItemCoords hop : GetAllPossibleMoves()) {
    // Only a big locust that is boxed in takes a short hop, and then the first there is.
    if (++tried > LONG_HOPS && !cells.empty()) break;
    if (CanStepOn(Coords + hop)) cells.push_back(Coords + hop);
  }
  return cells;
}

// Reported as gone, though no cell of the board holds it: it leaves the riders by itself.
void Locust::Damage(TilesDestroyer& destroyer) {
  destroyer.OnSingleTileDamaged(*this, true);
  Perish();
  MyFieldController->TaskController->ReportLocustDamaged(*this, _level);
}

void Locust::RefreshGraphics() {
  MainSprite->SetPicture(_level == 1 ? "locust1_1" : "locust2_1");
  _leap->SetPicture(_level == 1 ? "locust1_2" : "locust2_2");
}

void Locust::OnPrepareDraw() {
  Rider::OnPrepareDraw();
  const Tile* tile = MyFieldController->GetBoard().Get<Tile>(Coords);
  const bool isBuried = tile && tile->IsUnderOpaqueBlock();
  MainSprite->SetEnabled(!isBuried && !IsHopping());
  _leap->SetEnabled(IsHopping());
  // The pictures face left.
  if (IsHopping() && GetLocalPosition(Coords).x > HopOrigin().x) MainGraphicsTransform->scale.x *= -1;
}

}  // namespace bw
