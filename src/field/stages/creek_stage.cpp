#include "field/stages/creek_stage.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "field/field_controller.h"
#include "field/items/movers/creek.h"
#include "field/stages/ring_turn.h"

namespace bw {
namespace {

// No ring is longer. A faulty step must not hold the field for hours.
constexpr int MAX_PASSES = FIELD_SIZE * FIELD_SIZE;

// The item shrinks into one portal and grows out of the other, in about the time that the rest slide a cell.
Routine Dive(Ref<MovingItem> item, Vec2 entry, Vec2 exit) {
  constexpr float HALF_TIME = 0.1f;
  constexpr float SMALLEST = 0.2f;
  const Vec2 start = item->GetNode().position;
  const Vec2 end = BaseItem::GetLocalPosition(item->Coords);
  const auto pose = [=, &node = item->GetNode()](float side) {
    const float away = std::abs(side);
    node.position = side < 0 ? Lerp(entry, start, away) : Lerp(exit, end, away);
    node.SetScale(Lerp(SMALLEST, 1.0f, away));
  };
  co_await Tween::Number(*item, -1, 1, 2 * HALF_TIME, pose).SetEase(Easing::Linear);
  item->GetNode().position = end;
  item->GetNode().SetScale(1);
}

}  // namespace

Creek* CreekStage::CreekAt(ItemCoords cell) const {
  return _board.Get<Creek>(cell, ItemLayerType::Back);
}

void CreekStage::Init() {
  std::vector<int> groups;
  for (Creek* creek : _board.All<Creek>(ROW_BY_ROW, ItemLayerType::Back)) {
    if (ListContains(groups, creek->Group())) continue;
    groups.push_back(creek->Group());
    Path path = BuildCreekList(*creek);
    if (path.empty()) continue;
    _creeksList.push_back(std::move(path));
    _passes = std::max(_passes, std::clamp(creek->Step(), 1, MAX_PASSES));
  }
}

CreekStage::Path CreekStage::BuildCreekList(Creek& start) const {
  Path path;
  Creek* current = &start;
  while (current && current->Group() == start.Group() && !ListContains(path, current->Coords)) {
    path.push_back(current->Coords);
    if (current->PortalType() == CreekPortalType::In) {
      Creek* exit = FindExit(*current);
      current = exit ? exit : &start;
    } else {
      current = CreekAt(current->Downstream());
    }
  }
  if (current == &start) return path;
  // A stream that does not close would carry its items off the field or onto another.
  Log::Warning(
      Format("level: creek {0} breaks off at {1} and stands still", start.Group(), path.back().ToString()));
  return {};
}

Creek* CreekStage::FindExit(const Creek& entry) const {
  const auto exits = _board.Where<Creek>(
      ROW_BY_ROW,
      [&entry](Creek& creek) {
        return creek.Group() == entry.Group() && creek.PortalType() == CreekPortalType::Out;
      },
      ItemLayerType::Back);
  for (Creek* exit : exits) {
    if (exits.size() == 1 || exit->PortalGroup() == entry.PortalGroup()) return exit;
  }
  Log::Warning(Format("Portal not found - portal group:{0}, creek group:{1}, creek IN:{2} ",
                      entry.PortalGroup(), entry.Group(), entry.Coords.ToString()));
  return nullptr;
}

Routine CreekStage::CreekLogic() {
  for (int pass = 0; pass < _passes; ++pass) {
    std::vector<RoutineHandle> dives;
    for (const Path& path : _creeksList) RotateCreek(path, dives);
    co_await RunMoves();
    for (const RoutineHandle& dive : dives) co_await dive;
    OnRotateCreeksDone();
  }
}

void CreekStage::RotateCreek(const Path& path, std::vector<RoutineHandle>& dives) {
  for (const auto& [item, from] : TurnRing(_board, path)) {
    const Creek& source = *CreekAt(path[from]);
    Creek& target = *CreekAt(item->Coords);
    target.SetCargo(_board.Main(item->Coords));
    if (source.PortalType() == CreekPortalType::In) {
      dives.push_back(
          _field.StartRoutine(Dive(item, source.GetPortalPosition(), target.GetPortalPosition())));
    } else {
      AddMove(*item, item->Coords);
    }
  }
}

void CreekStage::OnRotateCreeksDone() const {
  for (const Path& path : _creeksList) {
    for (const ItemCoords cell : path) CreekAt(cell)->SetCargo(nullptr);
  }
}

}  // namespace bw
