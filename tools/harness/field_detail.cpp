/*
 * Turns the field into JSON: FieldDetail goes over the cells, DescribeCell gathers what lies in
 * each, and Describe passes an item through the table of describers. A describer adds keys only
 * for the kinds of item that it knows, so all of them can run on any item. Describe then adds two
 * checks of the item against its place. HintCells is a separate query that looks only at the jump
 * animation.
 */
#include "harness/field_detail.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "field/field_controller.h"
#include "field/items/cargo/acorn.h"
#include "field/items/carrier_item.h"
#include "field/items/ground/crop.h"
#include "field/items/ground/graded_item.h"
#include "field/items/mole.h"
#include "field/items/movers/breaked.h"
#include "field/items/movers/cabbage.h"
#include "field/items/movers/cabbage_butterfly.h"
#include "field/items/movers/cannon.h"
#include "field/items/movers/creek.h"
#include "field/items/movers/crow.h"
#include "field/items/movers/sheep.h"
#include "field/items/movers/tile_breaker.h"
#include "field/items/riders/rider.h"
#include "field/items/tile.h"
#include "field/stages/chip_eater_stage.h"

namespace bw {
namespace {

// Bottom first: a crop lies under its beds, and the slabs, creeks and lairs of the back layer over those.
constexpr std::pair<ItemLayerType, const char*> LAYERS[] = {{ItemLayerType::SubstrateBack, "SubstrateBack"},
                                                            {ItemLayerType::Substrate, "Substrate"},
                                                            {ItemLayerType::Back, "Back"},
                                                            {ItemLayerType::Main, "Main"}};
// How far, in world units, an item may stand from its cell's centre and still be in it.
constexpr float PLACE_TOLERANCE = 0.5f;

// The flags are written only when they hold, so a missing "sand" or "net" means no; "crate" and
// "lock" carry a state instead of true.
void DescribeCovers(BaseItem& item, Json& entry) {
  const CoveredItem* covered = item.AsCovered();
  if (!covered) return;
  if (covered->IsInUpperBlock()) entry.Set("crate", covered->GetUpperBlockState());
  if (covered->IsUpperLocked()) entry.Set("lock", covered->GetUpperLockState());
  if (covered->IsOnSpread()) entry.Set("sand", true);
  if (covered->IsOnNet()) entry.Set("net", true);
  if (covered->IsOnRoot())
    entry.Set("root",
              Json::Object({{"quarter", covered->GetRootType()}, {"grade", covered->GetRootLevel()}}));
  // The cocoon is asked of a CarrierItem; other covered items fail the cast and get no key.
  const auto* carrier = dynamic_cast<const CarrierItem*>(covered);
  if (carrier && carrier->IsOnCocoon()) entry.Set("cocoon", true);
}

void DescribeTile(BaseItem& item, Json& entry) {
  const Tile* tile = item.AsTile();
  if (!tile) return;
  if (const auto color = Tile::TileTypeToColor(tile->Type)) entry.Set("colour", NameOf(*color));
  if (tile->IsSuperTile()) entry.Set("super", NameOf(tile->GetSuperType()));
  if (tile->IsWithWorm()) entry.Set("worm", true);
  if (tile->IsWithRedBug()) entry.Set("bug", true);
  if (tile->IsExplosive()) entry.Set("explosive", tile->GetExplosiveSteps());
  if (tile->IsTileSnail()) entry.Set("snail", true);
  if (tile->IsTileRabbit()) entry.Set("rabbit", true);
}

// The tests are independent, not a chain, so an item that passes several casts gets the keys of
// each. "visible" and "buried" are written when false too, unlike the flags of DescribeCovers.
void DescribeObstacle(BaseItem& item, Json& entry) {
  if (const auto* graded = dynamic_cast<const GradedItem*>(&item)) entry.Set("grade", graded->GetLevel());
  if (const auto* cannon = dynamic_cast<const Cannon*>(&item)) entry.Set("lives", cannon->GetLives());
  if (const auto* broken = dynamic_cast<const Breaked*>(&item)) entry.Set("life", broken->LifeTime);
  if (const auto* mole = dynamic_cast<const Mole*>(&item)) entry.Set("visible", mole->IsVisible());
  if (const auto* crop = dynamic_cast<const Crop*>(&item)) {
    entry.Set("crop", NameOf(crop->GetCropType()));
    entry.Set("buried", crop->UnderBlockade());
  }
}

void DescribeCreature(BaseItem& item, Json& entry) {
  if (const auto* crow = dynamic_cast<const Crow*>(&item)) entry.Set("stunned", crow->IsStunned());
  if (const auto* rider = dynamic_cast<const Rider*>(&item)) entry.Set("grade", rider->GetLevel());
  // A sheep with no steps left gets neither key, so "clockwise" never appears without "stepsLeft".
  if (const auto* sheep = dynamic_cast<const Sheep*>(&item); sheep && sheep->GetStepsLeft() > 0) {
    entry.Set("stepsLeft", sheep->GetStepsLeft());
    entry.Set("clockwise", sheep->ClockWiseRotation());
  }
  if (const auto* cabbage = dynamic_cast<const Cabbage*>(&item)) {
    entry.Set("order", cabbage->GetOrderNumber());
    if (const CabbageButterfly* butterfly = cabbage->GetButterfly())
      entry.Set("butterfly", butterfly->GetButterflyLevel());
  }
}

void DescribeCreek(BaseItem& item, Json& entry) {
  const auto* creek = dynamic_cast<const Creek*>(&item);
  if (!creek) return;
  const CreekValue& data = creek->Data();
  entry.Set("direction", NameOf(data.direction));
  entry.Set("group", data.group);
  entry.Set("step", data.step);
  // The portal fields are left out for a creek without a portal, so that nobody reads their values
  // as a real one.
  if (creek->HasPortal()) {
    entry.Set("portal", NameOf(data.portalType));
    entry.Set("portalGroup", data.portalGroup);
  }
}

using Describer = void (*)(BaseItem& item, Json& entry);
// A new describer runs only once it is listed here, and has to leave the entry alone for items
// that are not its own.
constexpr Describer DESCRIBERS[] = {DescribeCovers, DescribeTile, DescribeObstacle, DescribeCreature,
                                    DescribeCreek};

// A crop lies in all the cells that it covers, but stands on the first of them.
bool CoordsAgree(const BaseItem& item, ItemCoords cell) {
  if (const auto* crop = dynamic_cast<const Crop*>(&item))
    return std::ranges::count(crop->GetCoords(), cell) > 0;
  return item.Coords == cell;
}

// Coordinates and position are checked apart: an item whose node is still between two cells fails
// the second even when its coordinates are right.
Json Describe(const FieldController& field, BaseItem& item, ItemCoords cell, std::string_view layer) {
  Json entry = Json::Object({{"type", NameOf(item.Type)}, {"layer", layer}});
  for (const Describer describe : DESCRIBERS) describe(item, entry);
  entry.Set("coordsAgree", CoordsAgree(item, cell));
  // A crop is described in each cell that it covers but has one node, so it is measured from its
  // own Coords; measured from the cell, it would fail in all but one.
  const ItemCoords home = dynamic_cast<const Crop*>(&item) ? item.Coords : cell;
  const Vec2 offset = item.GetNode().ToWorld({}) - field.WorldPositionOf(home);
  // The axes are tested one by one, so the tolerance is a square: an offset of (0.5, 0.5) agrees
  // and (0.6, 0) does not.
  entry.Set("positionAgrees", std::abs(offset.x) <= PLACE_TOLERANCE && std::abs(offset.y) <= PLACE_TOLERANCE);
  return entry;
}

Json DescribeCell(FieldController& field, ItemCoords cell) {
  const Board& board = field.GetBoard();
  Json items = Json::Array();
  for (const auto& [layer, name] : LAYERS) {
    if (BaseItem* item = board.At(layer, cell)) items.Add(Describe(field, *item, cell, name));
  }
  for (const ItemType rider : {ItemType::Locust, ItemType::Bee}) {
    if (BaseItem* item = board.GetRider(rider, cell)) items.Add(Describe(field, *item, cell, "Rider"));
  }
  // Breakers are found by their own Coords, so "coordsAgree" is bound to be true for them and only
  // "positionAgrees" tells anything. A Ref in the list can be empty, hence the test before the
  // read.
  for (const Ref<TileBreaker>& breaker : field.Stage<ChipEaterStage>().Breakers()) {
    if (breaker && breaker->Coords == cell) items.Add(Describe(field, *breaker, cell, "Walker"));
  }
  return items;
}

}  // namespace

// The row is the outer index: the items of cell {1, 2} are at [2][1]. A cell with nothing in it
// still gives an empty array, so the indexes stay in step.
Json FieldDetail(FieldController& field) {
  Json rows = Json::Array();
  for (int row = 0; row < FIELD_SIZE; ++row) {
    Json cells = Json::Array();
    for (int column = 0; column < FIELD_SIZE; ++column) cells.Add(DescribeCell(field, {column, row}));
    rows.Add(std::move(cells));
  }
  return rows;
}

// Cells come as [I, J] pairs in the order of ROW_BY_ROW. With no item jumping the array is empty.
Json HintCells(const FieldController& field) {
  Json cells = Json::Array();
  for (const ItemCoords cell : ROW_BY_ROW) {
    BaseItem* item = field.GetBaseItem(cell);
    const SelectableItem* selectable = item ? item->AsSelectable() : nullptr;
    if (selectable && selectable->IsJumpAnimPlaying()) cells.Add(Json::Array({cell.I, cell.J}));
  }
  return cells;
}

}  // namespace bw
