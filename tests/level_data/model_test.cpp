/*
 * Covers the level model below the parser: typed cell values turned into named texts and back,
 * entries of a level replaced as a whole, and entry types sorted into item types and layers. The
 * value tests go through ValueDictionary, the form in which a cell keeps its entries. The helper
 * tests walk whole enums with MembersOf, so a new member is checked without a change here.
 */
#include <gmock/gmock.h>

#include "level_data/item_data_type_helper.h"
#include "level_data/level_data_error.h"
#include "level_data/season_level.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::Key;

template <class T>
T ReadOne(const char* field, const char* text) {
  ValueDictionary values;
  values.Set(field, text);
  return values.Get<T>();
}

TEST(ItemValues, ReadTheirStoredTexts) {
  // An empty piece between commas reads as 0 and keeps its place, so "1,,3" gives 1, 0, 3.
  EXPECT_THAT(ReadOne<SheepValue>("quantity", "1,,3").quantity.value(), ElementsAre(1, 0, 3));
  EXPECT_THAT(ReadOne<SheepValue>("clockwise", "true,FALSE").clockwise.value(), ElementsAre(true, false));
  // Empty text reads as an absent list, although an empty list is written as empty text, so the
  // difference is lost on the way back.
  EXPECT_FALSE(ReadOne<SheepValue>("quantity", "").quantity);
  EXPECT_EQ(ReadOne<LairValue>("orange", "0.1").weights().At(ColorType::Orange), 0.1f);
  EXPECT_EQ(ReadOne<GradeValue>("other", "x").grade, 0);
  EXPECT_THROW(ReadOne<TileValue>("color", "red"), LevelDataError);
  EXPECT_THROW(ReadOne<GradeValue>("grade", "two"), LevelDataError);
}

TEST(ItemValues, WriteAnEmptyListButNoAbsentOne) {
  using Texts = std::vector<std::pair<std::string, std::string>>;
  SheepValue noTurns;
  noTurns.quantity.emplace();
  const struct {
    SheepValue sheep;
    Texts texts;
  } cases[] = {
      {{}, {}},
      {noTurns, {{"quantity", ""}}},
      {{{1, 2}, {true, false}}, {{"quantity", "1,2"}, {"clockwise", "True,False"}}},
  };
  for (const auto& [sheep, texts] : cases) {
    const ValueDictionary values = ValueDictionary::From(sheep);
    EXPECT_EQ(Texts(values.begin(), values.end()), texts);
  }
}

// A character counts as a whole number to the language, but a value text never holds one.
TEST(ItemValues, OnlyNumbersBoolsAndStringsAreSimple) {
  // std::int8_t is signed char, a type apart from plain char, so it can pass while char fails.
  EXPECT_TRUE((ValueDictionary::IsSimple<bool>() && ValueDictionary::IsSimple<std::int8_t>() &&
               ValueDictionary::IsSimple<std::uint64_t>() && ValueDictionary::IsSimple<double>() &&
               ValueDictionary::IsSimple<std::string>()));
  EXPECT_FALSE(ValueDictionary::IsSimple<char>());
  EXPECT_FALSE(ValueDictionary::IsSimple<ColorType>());
  EXPECT_FALSE(ValueDictionary::IsSimple<std::vector<int>>());
}

TEST(SeasonLevel, SettingAnEntryReplacesAllItsValues) {
  SeasonLevel level;
  level.items.emplace_back(1);
  EXPECT_TRUE(level.SetItemValue(SheepValue{{1}, {true}}, ItemDataType::Sheep, 0, 0));
  SheepValue steps;
  // The first value set both lists and this one sets only quantity; if the two were merged, the
  // old clockwise would still be there.
  steps.quantity = {2};
  EXPECT_TRUE(level.SetItemValue(steps, ItemDataType::Sheep, 0, 0));
  EXPECT_THAT(level.items[0][0].At(ItemDataType::Sheep), ElementsAre(Key("quantity")));
  // Column 0 has a single cell, so row 1 is outside and the call answers false instead of
  // throwing.
  EXPECT_FALSE(level.SetItemValue(ValueData{}, ItemDataType::Net, 0, 1));
}

TEST(ItemDataTypeHelper, EveryEntryIsAModifierADropOrAnItem) {
  for (const auto& [type, name] : MembersOf<ItemDataType>()) {
    const bool isDrop = type == ItemDataType::SpreadDrop || type == ItemDataType::MoleDrop;
    const bool isItem = ItemDataTypeHelper::ItemDataToType(type, {}).has_value();
    // The three booleans add up as 0 or 1 each, so a type in no group fails just like a type in
    // two.
    EXPECT_EQ(ItemDataTypeHelper::IsModifierType(type) + isDrop + isItem, 1) << name;
  }
  for (const auto& [color, name] : MembersOf<ColorType>()) {
    const auto tile =
        ItemDataTypeHelper::ItemDataToType(ItemDataType::Tile, ValueDictionary::From(TileValue{color}));
    EXPECT_EQ(NameOf(*tile), "Tile" + std::string(name));
  }
}

TEST(ItemDataTypeHelper, ModifiersFillNoLayer) {
  const ItemData cell{{ItemDataType::Net, {}},
                      {ItemDataType::MoleDrop, {}},
                      {ItemDataType::Beds, {}},
                      {ItemDataType::Rock, {}}};
  EXPECT_TRUE(ItemDataTypeHelper::IsLayerEmpty(cell, ItemLayerType::None));
  EXPECT_FALSE(ItemDataTypeHelper::IsLayerEmpty(cell, ItemLayerType::Substrate));
  EXPECT_THAT(ItemDataTypeHelper::GetLayerTypes(cell, ItemLayerType::Main),
              ElementsAre(Key(ItemDataType::MoleDrop), Key(ItemDataType::Rock)));
}

}  // namespace
}  // namespace bw
