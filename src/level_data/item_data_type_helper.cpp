/*
 * Answers questions about the entries of a cell from one constant table that gives each kind its
 * layer and traits. Lookups by kind go through EntryOf, which throws for a kind without a row; the
 * list queries filter the same table or the entries of a given cell. Turning an entry into a field
 * item uses separate tables, since the item of a tile or a bottom item depends on the entry's
 * values. Nothing here changes after the build, so the calls need no order.
 */
#include "level_data/item_data_type_helper.h"

#include <algorithm>
#include <string>

#include "level_data/item_values.h"
#include "level_data/level_data_error.h"

namespace bw {
namespace {

using Entry = ItemDataTypeHelper::Entry;
using Data = ItemDataType;
using Layer = ItemLayerType;

// Each trait is a bit of its own, so they combine with |. DROPPABLE | TASK is 6, which Row splits
// into modifier false, droppable true and task true.
enum Trait { MODIFIER = 1, DROPPABLE = 2, TASK = 4 };

constexpr Entry Row(Data type, Layer layer, int traits = 0) {
  return {type, layer, (traits & MODIFIER) != 0, (traits & DROPPABLE) != 0, (traits & TASK) != 0};
}

// Every ItemDataType needs exactly one row: without one, EntryOf throws, and a second would appear
// twice in the lists while lookups still used the first. Moving rows changes the order of the
// lists that GetModTypes and GetLayerTypes return.
constexpr Entry ENTRIES[] = {
    Row(Data::Sheep, Layer::Main),
    Row(Data::Hive, Layer::Main),
    Row(Data::Acorn, Layer::Main, DROPPABLE | TASK),
    Row(Data::Acorn2, Layer::Main, DROPPABLE | TASK),
    Row(Data::Rock, Layer::Main),
    Row(Data::Canon, Layer::Main),
    Row(Data::Crow, Layer::Main, TASK),
    Row(Data::Mole, Layer::Main, TASK),
    Row(Data::Spider, Layer::Main),
    Row(Data::TileBreaker, Layer::Main),
    Row(Data::Nest, Layer::Main),
    Row(Data::Tile, Layer::Main, DROPPABLE | TASK),
    Row(Data::BottomItem, Layer::Main, DROPPABLE | TASK),
    Row(Data::Hole, Layer::Main),
    Row(Data::Cabbage, Layer::Main),
    Row(Data::Bush, Layer::Main),
    Row(Data::Twister, Layer::Main),
    Row(Data::SnailLair, Layer::Back),
    Row(Data::RabbitLair, Layer::Back),
    Row(Data::BackItem, Layer::Back, TASK),
    Row(Data::Creek, Layer::Back),
    Row(Data::Beds, Layer::Substrate),
    Row(Data::Crop, Layer::SubstrateBack, TASK),
    Row(Data::Locust, Layer::None),
    Row(Data::CabbageButterfly, Layer::None, TASK),
    Row(Data::Bee, Layer::None, TASK),
    Row(Data::UpperBlock, Layer::None, MODIFIER),
    Row(Data::UpperLock, Layer::None, MODIFIER),
    Row(Data::Spread, Layer::None, MODIFIER),
    Row(Data::Net, Layer::None, MODIFIER),
    Row(Data::Coocon, Layer::None, MODIFIER),
    Row(Data::Package, Layer::None, MODIFIER | DROPPABLE | TASK),
    Row(Data::Supertile, Layer::None, MODIFIER),
    Row(Data::Root, Layer::None, MODIFIER | TASK),
    Row(Data::Explosive, Layer::None, MODIFIER | DROPPABLE),
    Row(Data::Snail, Layer::None, MODIFIER | TASK),
    Row(Data::Rabbit, Layer::None, MODIFIER | TASK),
    Row(Data::SpreadDrop, Layer::Main),
    Row(Data::MoleDrop, Layer::Main),
};

// The entries whose item doesn't depend on their values.
constexpr std::pair<Data, ItemType> FIXED_ITEMS[] = {
    {Data::SnailLair, ItemType::SnailLair},
    {Data::RabbitLair, ItemType::RabbitLair},
    {Data::Sheep, ItemType::Sheep},
    {Data::Hive, ItemType::Hive},
    {Data::Acorn, ItemType::Acorn},
    {Data::Acorn2, ItemType::Acorn2},
    {Data::Rock, ItemType::Rock},
    {Data::Canon, ItemType::Cannon},
    {Data::Crow, ItemType::Crow},
    {Data::Mole, ItemType::Mole},
    {Data::Spider, ItemType::Spider},
    {Data::TileBreaker, ItemType::TileBreaker},
    {Data::Nest, ItemType::Nest},
    {Data::Hole, ItemType::Hole},
    {Data::BackItem, ItemType::BackItem},
    {Data::Cabbage, ItemType::Cabbage},
    {Data::Locust, ItemType::Locust},
    {Data::CabbageButterfly, ItemType::CabbageButterfly},
    {Data::Bee, ItemType::Bee},
    {Data::Beds, ItemType::Beds},
    {Data::Crop, ItemType::Crop},
    {Data::Bush, ItemType::Bush},
    {Data::Creek, ItemType::Creek},
    {Data::Twister, ItemType::Twister},
};

// By ColorType and by BottomItemType.
constexpr ItemType TILES[] = {ItemType::TileRed,    ItemType::TileGreen,  ItemType::TileBlue,
                              ItemType::TileOrange, ItemType::TilePurple, ItemType::TileWhite,
                              ItemType::TileYellow};
// The order must match the numbers of BottomItemType, since ItemDataToType uses the number as the
// index.
constexpr ItemType BOTTOM_ITEMS[] = {ItemType::BottomItem, ItemType::Manure, ItemType::Glove, ItemType::Hose,
                                     ItemType::Bailer};

// The reference points into the constant table, so it stays valid for as long as the program runs.
const Entry& EntryOf(Data type) {
  const auto* entry = std::ranges::find(ENTRIES, type, &Entry::type);
  if (entry == std::end(ENTRIES))
    throw LevelDataError("unknown cell entry " + std::to_string(static_cast<int>(type)));
  return *entry;
}

// Modifiers carry Layer::None as well, so the layer alone can't tell them from the flying
// creatures. For None this accepts just Locust, CabbageButterfly and Bee.
bool IsItemOn(Data type, Layer layer) {
  const Entry& entry = EntryOf(type);
  return entry.layer == layer && !entry.modifier;
}

template <class Predicate>
std::vector<Data> TypesWhere(Predicate matches) {
  std::vector<Data> types;
  for (const Entry& entry : ENTRIES) {
    if (matches(entry)) types.push_back(entry.type);
  }
  return types;
}

}  // namespace

std::span<const Entry> ItemDataTypeHelper::ItemsMetaData() {
  return ENTRIES;
}

ItemLayerType ItemDataTypeHelper::GetLayer(ItemDataType type) {
  return EntryOf(type).layer;
}

bool ItemDataTypeHelper::IsModifierType(ItemDataType type) {
  return EntryOf(type).modifier;
}

std::vector<ItemDataType> ItemDataTypeHelper::GetModTypes() {
  return TypesWhere([](const Entry& entry) { return entry.modifier; });
}

// Modifiers are kept here, unlike in the overload that takes a cell. For None the result holds the
// three flying creatures and the eleven modifiers.
std::vector<ItemDataType> ItemDataTypeHelper::GetLayerTypes(ItemLayerType layer) {
  return TypesWhere([layer](const Entry& entry) { return entry.layer == layer; });
}

// A cell with Tile, Net and Beds gives only Tile for Main: Net is a modifier, and Beds lies on
// Substrate. The values are handed over with each entry, ready for ItemDataToType.
std::vector<std::pair<ItemDataType, ValueDictionary>> ItemDataTypeHelper::GetLayerTypes(const ItemData& cell,
                                                                                        ItemLayerType layer) {
  std::vector<std::pair<ItemDataType, ValueDictionary>> items;
  for (const auto& [type, values] : cell) {
    if (IsItemOn(type, layer)) items.emplace_back(type, values);
  }
  return items;
}

// True for a cell without entries. A Hole counts as an item on Main, so a cell that has one is not
// empty there.
bool ItemDataTypeHelper::IsLayerEmpty(const ItemData& cell, ItemLayerType layer) {
  return std::ranges::none_of(cell, [layer](const auto& entry) { return IsItemOn(entry.first, layer); });
}

// Tile and BottomItem come first because their item is read from the values, which must then hold
// a TileValue or a BottomItemValue. For the other kinds the values are not looked at.
std::optional<ItemType> ItemDataTypeHelper::ItemDataToType(ItemDataType type, const ValueDictionary& values) {
  if (type == Data::Tile) return ColorToTileType(values.Get<TileValue>().color);
  if (type == Data::BottomItem) return BOTTOM_ITEMS[static_cast<int>(values.Get<BottomItemValue>().type)];
  for (const auto& [entry, item] : FIXED_ITEMS) {
    if (entry == type) return item;
  }
  // This search doesn't go through EntryOf, so a kind that no table knows also ends here, without
  // an exception.
  return std::nullopt;
}

// The colour's number is the index, so it must be one of the seven colours that TILES covers.
ItemType ItemDataTypeHelper::ColorToTileType(ColorType color) {
  return TILES[static_cast<int>(color)];
}

}  // namespace bw
