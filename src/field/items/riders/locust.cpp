#include "field/items/riders/locust.h"

#include <span>

#include "app/sound/sound_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/task_controller.h"

namespace bw {
namespace {

constexpr ItemCoords SHORT_HOPS[] = {Direction::RIGHT, Direction::LEFT, Direction::DOWN, Direction::UP};
constexpr ItemCoords LONG_HOPS[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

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
  return seat && seat->CanBeTargetForLocust() && !board.GetRider(Type, cell);
}

std::vector<ItemCoords> Locust::FindLandingCells() const {
  const ILocustAvailable* seat = Carrier() ? Carrier()->AsLocustAvailable() : nullptr;
  if (!seat || !seat->CanLocustJumpAway()) return {};
  const auto reachedBy = [this](std::span<const ItemCoords> hops) {
    std::vector<ItemCoords> cells;
    for (const ItemCoords hop : hops) {
      if (CanStepOn(Coords + hop)) cells.push_back(Coords + hop);
    }
    return cells;
  };
  if (_level == 1) return reachedBy(SHORT_HOPS);
  if (_level != 2) return {};
  if (std::vector<ItemCoords> far = reachedBy(LONG_HOPS); !far.empty()) return far;
  // A big locust that is boxed in takes the first short hop there is.
  std::vector<ItemCoords> near = reachedBy(SHORT_HOPS);
  if (!near.empty()) near.resize(1);
  return near;
}

void Locust::Damage(TilesDestroyer& destroyer) {
  SoundManager::PlaySound(SoundType::Bug);
  Perish();
  MyFieldController->TaskController->ReportLocustDamaged(*this, _level);
  destroyer.OnSingleTileDamaged(*this, false);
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
