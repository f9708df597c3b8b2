/*
 * Gathers everything that a blow reaches. AddToDamageList takes an item and what lies under it,
 * and a line or cross tile among them fires too: Follow collects its line, and AddLine feeds the
 * items not yet listed back into AddToDamageList. Neighbours go to a list of their own and set off
 * nothing here. The recursion ends because an item is listed before it fires, and lines skip
 * listed items.
 */
#include "field/damage_list.h"

#include "base/lists.h"
#include "field/board.h"
#include "field/item_kinds.h"
#include "field/items/tile.h"
#include "field/matching/match_finder.h"

namespace bw {
namespace {

constexpr ItemKinds NEAR_KINDS =
    COLOR_KINDS | ACORN_KINDS |
    ItemKinds{ItemType::Mole, ItemType::Cannon, ItemType::Cabbage, ItemType::Crow, ItemType::Sheep};
constexpr ItemKinds LINE_KINDS = NEAR_KINDS | ItemKinds{ItemType::SuperLongTile, ItemType::Bush};

bool HasCover(BaseItem& item, unsigned covers) {
  const CoveredItem* covered = item.AsCovered();
  return covered && covered->HasCover(covers);
}

// Bottom items and superlong tiles do not feel a blow beside them as such; they count only while
// they wear one of the covers named here.
bool IsHitAsNeighbour(BaseItem& item) {
  if (NEAR_KINDS.Has(item.Type)) return true;
  if (IsBottomItemType(item.Type)) return HasCover(item, Cover::Root | Cover::Block | Cover::Sand);
  return item.Type == ItemType::SuperLongTile && HasCover(item, Cover::Root);
}

// These take a line's hit themselves, and end it.
bool GetIsBlocksLightning(BaseItem& item) {
  // A covered acorn lets the line run on, and only a bare one ends it.
  return item.Type == ItemType::Bush || (item.Type == ItemType::Acorn && !HasCover(item, Cover::Any));
}

}  // namespace

bool DamageList::IsListed(const BaseItem& item) const {
  return ListContains(plain, &item) || ListContains(centers, &item);
}

void DamageList::AddToDamageList(BaseItem& item, bool asCenter, bool getNear) {
  // A centre is added even if it is listed already; any other item goes in only if it is in
  // neither list.
  const bool isNew = asCenter || !IsListed(item);
  if (isNew) (asCenter ? centers : plain).push_back(&item);
  // Must come after the listing. Two crosses in one row would otherwise set each other off without
  // end.
  FireSuperTile(item);
  // Done for a listed item too, unlike the layers below, which are added only with a new one.
  if (getNear) GetLittleCross(item.Coords);
  if (!isNew) return;
  AddBackField(item.Coords);
  AddSubstrateField(item.Coords);
}

void DamageList::FireSuperTile(BaseItem& item) {
  const Tile* tile = item.AsTile();
  // A tile under a blockade is still listed, but does not fire.
  if (!tile || !tile->IsLineOrCross() || tile->UnderBlockade()) return;
  std::vector<BaseItem*> line;
  // Each test rules out only the opposite direction, so a cross passes both and fires its column,
  // then its row.
  if (!tile->IsLongHorizontal()) {
    GetVerticalAndRun(item.Coords, line, true, false);
    AddLine(line);
    line.clear();
  }
  if (!tile->IsLongVertical()) {
    GetHorizontalAndRun(item.Coords, line, true);
    AddLine(line);
  }
}

void DamageList::AddLine(const std::vector<BaseItem*>& line) {
  for (BaseItem* item : line) {
    // Checked item by item, since adding one may fire it and so list others further along this
    // line.
    if (!IsListed(*item)) AddToDamageList(*item, false, false);
  }
}

void DamageList::AddBackField(ItemCoords cell) {
  const BaseItem* main = _board.Main(cell);
  // The slab is hit only through an item lying on it that lets the damage down. AddOnce keeps it
  // single when several blows cross the cell.
  if (main && _board.Back(cell) && main->IsCanDamageBackField()) AddOnce(plain, _board.Back(cell));
}

void DamageList::AddSubstrateField(ItemCoords cell) {
  const BaseItem* main = _board.Main(cell);
  if (main && _board.Substrate(cell) && main->IsCanDamageSubstrateField())
    AddOnce(plain, _board.Substrate(cell));
}

void DamageList::GetLittleCross(ItemCoords center) {
  for (const ItemCoords step : {Direction::RIGHT, Direction::LEFT, Direction::DOWN, Direction::UP}) {
    BaseItem* item = _board.Main(center + step);
    // An item beside two centres is pushed once for each of them.
    if (item && IsHitAsNeighbour(*item)) nearItems.push_back(item);
  }
}

bool DamageList::IsCanTakeInLine(BaseItem& item) {
  return LINE_KINDS.Has(item.Type) || (IsBottomItemType(item.Type) && HasCover(item, Cover::Any));
}

void DamageList::GetVerticalAndRun(ItemCoords center, std::vector<BaseItem*>& listToAdd, bool limiters,
                                   bool plow) const {
  // This ray includes the centre and the upward one starts a cell above it, so the centre is taken
  // once. A stop in one ray does not stop the other.
  Follow({center, Direction::DOWN, limiters, plow}, listToAdd);
  Follow({center + Direction::UP, Direction::UP, limiters, plow}, listToAdd);
}

void DamageList::GetHorizontalAndRun(ItemCoords center, std::vector<BaseItem*>& listToAdd,
                                     bool limiters) const {
  Follow({center, Direction::RIGHT, limiters}, listToAdd);
  Follow({center + Direction::LEFT, Direction::LEFT, limiters}, listToAdd);
}

void DamageList::GetDiagonalsAndRun(ItemCoords center, std::vector<BaseItem*>& listToAdd) const {
  // Only this ray contains the centre; the other three begin one step away.
  Follow({center, {1, 1}}, listToAdd);
  for (const ItemCoords step : {ItemCoords{-1, -1}, {1, -1}, {-1, 1}})
    Follow({center + step, step}, listToAdd);
}

void DamageList::Follow(const Ray& ray, std::vector<BaseItem*>& listToAdd) const {
  const bool isColumn = ray.step.I == 0;
  for (ItemCoords cell = ray.start; cell.IsValid(); cell = cell + ray.step) {
    BaseItem* item = _board.Main(cell);
    // Gaps do not end a line.
    if (!item) continue;
    // A rock ends the line and is not taken itself.
    if (ray.limiters && item->Type == ItemType::Rock) return;
    if (IsCanTakeInLine(*item)) {
      listToAdd.push_back(item);
      // A superlong tile brings in further items chosen by the match finder. In a column it does
      // so only if it can damage the back layer.
      if (item->Type == ItemType::SuperLongTile && (!isColumn || item->IsCanDamageBackField()))
        _matches.GetRandomColorItems(listToAdd);
    } else if (ray.plow && _board.Holds(cell, ItemType::BackItem, ItemLayerType::Back)) {
      // The plow digs out a slab from under a broken cell, and from under a twister not above its target.
      const bool isTwister = item->Type == ItemType::Twister && ray.step == Direction::DOWN;
      if (isTwister || item->Type == ItemType::Breaked) listToAdd.push_back(_board.Back(cell));
    }
    // Tested after the item was added, so the blocker takes the hit and shields what is behind it:
    // from tile, bush, tile the line takes the first two. Without limiters it runs to the edge of
    // the field.
    if (ray.limiters && GetIsBlocksLightning(*item)) return;
  }
}

}  // namespace bw
