/*
 * Turns the entries of a level's cell into items through a table that pairs data kinds with
 * builder functions. A caller gets the function from FindItemBuilder and calls it with a
 * CellEntry; the function creates the item through the generator, sets it up where needed and
 * returns it. Tiles and cargo also go through ApplyCovers, which reads further modifiers of the
 * same cell. Those are read when the item already exists, so CheckModifiers has to run on the cell
 * first.
 */
#include "field/generation/item_builders.h"

#include <algorithm>

#include "field/items/ground/crop.h"
#include "field/items/ground/graded_item.h"
#include "field/items/hole.h"
#include "field/items/mole.h"
#include "field/items/movers/breaked.h"
#include "field/items/movers/cabbage.h"
#include "field/items/movers/cannon.h"
#include "field/items/movers/creek.h"
#include "field/items/movers/crow.h"
#include "field/items/movers/sheep.h"
#include "field/items/movers/twister.h"
#include "field/items/rock.h"
#include "field/items/spawners/hive.h"
#include "field/items/spawners/lair.h"
#include "field/items/spawners/nest.h"
#include "field/items/spider.h"
#include "field/items/tile.h"

namespace bw {
namespace {

// A missing modifier and a grade of 0 both give 0, which the callers below take as nothing to set.
int GradeOf(const ItemData& cell, ItemDataType modifier) {
  const ValueDictionary* values = cell.Find(modifier);
  return values ? values->Get<GradeValue>().grade : 0;
}

// Simple stands for no supertile: it is the answer for a missing modifier and for a type outside
// the four cases.
FigureType SuperTypeOf(const ItemData& cell) {
  const ValueDictionary* values = cell.Find(ItemDataType::Supertile);
  if (!values) return FigureType::Simple;
  switch (values->Get<SuperTileValue>().type) {
    case SuperTileType::Horizontal:
      return FigureType::LongHorizontal;
    case SuperTileType::Vertical:
      return FigureType::LongVertical;
    case SuperTileType::Cross:
      return FigureType::Cross;
    case SuperTileType::Super:
      return FigureType::SuperLong;
  }
  return FigureType::Simple;
}

BaseItem& BuildTile(const CellEntry& entry) {
  const ItemData& cell = entry.cell;
  Tile& tile = entry.generator.CreateTile(entry.coords, entry.type);
  // Any grade but 0 gets through here, so a Package of 2 sets the state to 2 and a Package of 0
  // leaves the tile as created.
  if (const int grade = GradeOf(cell, ItemDataType::Package)) tile.SetUpperLayerState(grade);
  if (const int moves = GradeOf(cell, ItemDataType::Explosive)) tile.SetExplosiveState(moves);
  if (cell.Contains(ItemDataType::Snail)) tile.SetSnailState(true);
  if (cell.Contains(ItemDataType::Rabbit)) tile.SetRabbitState(true);
  if (const FigureType kind = SuperTypeOf(cell); kind != FigureType::Simple) tile.ChangeSuperType(kind);
  // Covers come last: a cocoon keeps the colour and the supertile that the chip has by then, and gives
  // them back when it opens.
  entry.ApplyCovers(tile);
  return tile;
}

// Asks the generator for no more than a CoveredItem, which is all that ApplyCovers needs, so one
// function serves several templates.
BaseItem& BuildCargo(const CellEntry& entry, std::string_view templateName) {
  CoveredItem& item = entry.Create<CoveredItem>(templateName);
  entry.ApplyCovers(item);
  return item;
}

BaseItem& BuildGraded(const CellEntry& entry, std::string_view templateName) {
  // Unlike GradeOf, this reads the entry's own values, where a grade must be present; a throw here
  // leaves no item behind.
  const int grade = entry.Grade();
  GradedItem& item = entry.Create<GradedItem>(templateName);
  item.SetLevel(grade);
  return item;
}

BaseItem& BuildCrop(const CellEntry& entry) {
  const CropType type = entry.values.Get<CropValue>().type;
  Crop& crop = entry.Create<Crop>("items/crop");
  crop.SetType(type);
  return crop;
}

// Serves both lair kinds. The entry's type picks the template, and whatever is not SnailLair gets
// the rabbit one, so a third kind of lair would need its own case.
BaseItem& BuildLair(const CellEntry& entry) {
  const auto settings = entry.values.Get<LairValue>();
  Lair& lair =
      entry.Create<Lair>(entry.type == ItemType::SnailLair ? "items/snail_lair" : "items/rabbit_lair");
  lair.InitLair(settings);
  return lair;
}

BaseItem& BuildHive(const CellEntry& entry) {
  const auto settings = entry.values.Get<BeeHiveValue>();
  Hive& hive = entry.Create<Hive>("items/hive");
  hive.SetHiveRules(settings);
  return hive;
}

BaseItem& BuildCabbage(const CellEntry& entry) {
  // The level counts from 1 and the order from 0: grade 3 gives order 2. Grade 0 and negative
  // grades all end up as order -1.
  const int grade = std::max(entry.Grade(), 0);
  auto& cabbage = entry.Create<Cabbage>("items/cabbage");
  cabbage.SetOrder(grade - 1);
  return cabbage;
}

BaseItem& BuildCannon(const CellEntry& entry) {
  const int lives = entry.Grade();
  auto& cannon = entry.Create<Cannon>("items/cannon");
  cannon.SetLives(lives);
  return cannon;
}

BaseItem& BuildCreek(const CellEntry& entry) {
  const auto data = entry.values.Get<CreekValue>();
  auto& creek = entry.Create<Creek>("items/creek");
  creek.InitCreek(data);
  return creek;
}

BaseItem& BuildSheep(const CellEntry& entry) {
  const auto rules = entry.values.Get<SheepValue>();
  auto& sheep = entry.Create<Sheep>("items/sheep");
  // Both lists are optional in the level; a missing one reaches the sheep as an empty list.
  sheep.SetSheepRules(rules.quantity.value_or(std::vector<int>{}),
                      rules.clockwise.value_or(std::vector<bool>{}));
  return sheep;
}

BaseItem& BuildTwister(const CellEntry& entry) {
  const auto data = entry.values.Get<TwisterValue>();
  auto& twister = entry.Create<Twister>("items/twister");
  twister.SetData(data);
  return twister;
}

struct Row {
  ItemDataType type;
  ItemBuilder build;
};

// Kinds may share a function, as the two lairs do, but a kind should have one row, since the
// search stops at the first. The lambdas capture nothing, so they convert to plain function
// pointers, and they spell out BaseItem& because a deduced return type would be a value instead of
// a reference.
constexpr Row BUILDERS[] = {
    {ItemDataType::Cabbage, BuildCabbage},
    {ItemDataType::Canon, BuildCannon},
    {ItemDataType::Creek, BuildCreek},
    {ItemDataType::Crow,
     [](const CellEntry& entry) -> BaseItem& { return entry.Create<Crow>("items/crow"); }},
    {ItemDataType::Sheep, BuildSheep},
    // The level's "torn" cell is a broken cell, of the broken cell's own kind, as a breaker leaves one.
    {ItemDataType::TileBreaker,
     [](const CellEntry& entry) -> BaseItem& {
       // Goes to the generator directly, because entry.Create would give the item the entry's type
       // in place of Breaked.
       return entry.generator.Create<Breaked>(Breaked::TEMPLATE, entry.coords, ItemType::Breaked,
                                              entry.layer);
     }},
    {ItemDataType::Twister, BuildTwister},
    {ItemDataType::Hole,
     [](const CellEntry& entry) -> BaseItem& { return entry.Create<Hole>("items/hole"); }},
    {ItemDataType::Rock,
     [](const CellEntry& entry) -> BaseItem& { return entry.Create<Rock>("items/rock"); }},
    {ItemDataType::Tile, BuildTile},
    {ItemDataType::Acorn,
     [](const CellEntry& entry) -> BaseItem& { return BuildCargo(entry, "items/boulder"); }},
    {ItemDataType::Acorn2,
     [](const CellEntry& entry) -> BaseItem& { return BuildCargo(entry, "items/acorn"); }},
    {ItemDataType::BottomItem,
     [](const CellEntry& entry) -> BaseItem& { return BuildCargo(entry, "items/bottom_item"); }},
    {ItemDataType::BackItem,
     [](const CellEntry& entry) -> BaseItem& { return BuildGraded(entry, "items/back_item"); }},
    {ItemDataType::Bush,
     [](const CellEntry& entry) -> BaseItem& { return BuildGraded(entry, "items/bush"); }},
    {ItemDataType::Beds, [](const CellEntry& entry) -> BaseItem& { return BuildGraded(entry, "items/bed"); }},
    {ItemDataType::Spider,
     [](const CellEntry& entry) -> BaseItem& { return entry.Create<Spider>("items/spider"); }},
    {ItemDataType::Mole,
     [](const CellEntry& entry) -> BaseItem& { return entry.Create<Mole>("items/mole"); }},
    {ItemDataType::Crop, BuildCrop},
    {ItemDataType::SnailLair, BuildLair},
    {ItemDataType::RabbitLair, BuildLair},
    {ItemDataType::Nest,
     [](const CellEntry& entry) -> BaseItem& { return entry.Create<Nest>("items/nest"); }},
    {ItemDataType::Hive, BuildHive},
};

}  // namespace

// Every cover is optional and several can lie on one item. Locks, blocks and roots carry a number
// and are skipped at 0; for sand, net and cocoon it is enough that the modifier is there.
void CellEntry::ApplyCovers(CoveredItem& item) const {
  if (const int grade = GradeOf(cell, ItemDataType::UpperLock)) item.SetUpperLockState(grade);
  if (const int grade = GradeOf(cell, ItemDataType::UpperBlock)) item.SetUpperBlockState(grade);
  if (const int quarter = GradeOf(cell, ItemDataType::Root)) item.SetRootType(quarter);
  if (cell.Contains(ItemDataType::Spread)) item.SetSpreadState(true);
  if (cell.Contains(ItemDataType::Net)) item.SetNetState(true, false);
  // Leaves early for a cell without a cocoon, so a new cover has to be added above this line to
  // reach all cells.
  if (!cell.Contains(ItemDataType::Coocon)) return;
  // Only a CarrierItem can wear a cocoon; for another covered item the cast gives null and the
  // modifier is passed over.
  if (auto* carrier = dynamic_cast<CarrierItem*>(&item)) carrier->SetCocoonState(true);
}

// Runs the same reads as BuildTile and ApplyCovers and drops the results; only a throw matters.
// Modifiers that are merely tested with Contains have no value to check. A new modifier whose
// value is read after creation belongs in this list too.
void CellEntry::CheckModifiers(const ItemData& cell) {
  using enum ItemDataType;
  for (const ItemDataType modifier : {Package, Explosive, UpperLock, UpperBlock, Root})
    GradeOf(cell, modifier);
  SuperTypeOf(cell);
}

ItemBuilder FindItemBuilder(ItemDataType type) {
  // Searches the rows by their type member; running off the end means that the kind has no row.
  const Row* row = std::ranges::find(BUILDERS, type, &Row::type);
  return row == std::end(BUILDERS) ? nullptr : row->build;
}

}  // namespace bw
