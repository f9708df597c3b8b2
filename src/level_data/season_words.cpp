/*
 * Pairs the values of several enumerations with the words that season files use, in fixed tables.
 * Readers look a word up with FindByName or walk a table in its order. One word can stand in
 * several tables with different values, as "red" does for a colour and for a goal, so a lookup
 * must use the table that fits the field. Files depend on the words, not on the enumerators'
 * names.
 */
#include "level_data/season_words.h"

namespace bw::SeasonWords {

// ReadColorWeights walks this table and stores the weights in its order. AddsUpToOne then sums
// floats, whose rounding depends on the order, so moving an entry can change its answer.
EnumTable<ColorType> Colors() {
  using enum ColorType;
  static constexpr EnumEntry<ColorType> WORDS[] = {{Red, "red"},       {Green, "green"},   {Blue, "blue"},
                                                   {Orange, "orange"}, {Purple, "purple"}, {White, "white"},
                                                   {Yellow, "yellow"}};
  return WORDS;
}

// A bug's word is "b" and its colour: "bred" is BugRed here, while FindColor reads the same word
// as Red. "bank" and "bailer" begin with b too but are no bugs.
EnumTable<DropItemType> Drops() {
  using enum DropItemType;
  static constexpr EnumEntry<DropItemType> WORDS[] = {
      {Acorn, "acorn"},       {Acorn2, "acorn_2"}, {BottomItem, "bank"}, {Glove, "glove"},
      {Hose, "hose"},         {Manure, "manure"},  {Bailer, "bailer"},   {UpperItem1, "worm_1"},
      {UpperItem2, "worm_2"}, {BugBlue, "bblue"},  {BugGreen, "bgreen"}, {BugOrange, "borange"},
      {BugPurple, "bpurple"}, {BugRed, "bred"},    {BugWhite, "bwhite"}, {BugYellow, "byellow"}};
  return WORDS;
}

// ReadSuperTileFlags matches these against an object's keys, not its values: "both": true sets
// Cross.
EnumTable<SuperTileType> SuperTiles() {
  using enum SuperTileType;
  static constexpr EnumEntry<SuperTileType> WORDS[] = {
      {Horizontal, "horizontal"}, {Vertical, "vertical"}, {Cross, "both"}, {Super, "butterfly"}};
  return WORDS;
}

// None, BackItem and CabbageButterfly have no entry. ReadGoals skips a key that isn't here without
// an error, so a new goal needs its word in this table before a file can ask for it.
EnumTable<TaskType> Goals() {
  using enum TaskType;
  static constexpr EnumEntry<TaskType> WORDS[] = {{AnyColor, "allcolor"},
                                                  {TileRed, "red"},
                                                  {TileGreen, "green"},
                                                  {TileBlue, "blue"},
                                                  {TileYellow, "yellow"},
                                                  {TilePurple, "purple"},
                                                  {TileOrange, "orange"},
                                                  {TileWhite, "white"},
                                                  {UpperItem1, "worm_1"},
                                                  {BottomItem, "bank"},
                                                  {Mole, "mole"},
                                                  {Root, "stump_1"},
                                                  {Manure, "manure"},
                                                  {Bailer, "bailer"},
                                                  {Glove, "glove"},
                                                  {Hose, "hose"},
                                                  {UpperItem2, "worm_2"},
                                                  {Crow, "crow"},
                                                  {Bee, "bee"},
                                                  {Acorn, "acorn"},
                                                  {Acorn2, "acorn_2"},
                                                  {Crop, "crop"},
                                                  {SnailAll, "sall"},
                                                  {SnailRed, "sred"},
                                                  {SnailGreen, "sgreen"},
                                                  {SnailBlue, "sblue"},
                                                  {SnailYellow, "syellow"},
                                                  {SnailPurple, "spurple"},
                                                  {SnailOrange, "sorange"},
                                                  {SnailWhite, "swhite"},
                                                  {RabbitAll, "rall"},
                                                  {RabbitRed, "rred"},
                                                  {RabbitGreen, "rgreen"},
                                                  {RabbitBlue, "rblue"},
                                                  {RabbitYellow, "ryellow"},
                                                  {RabbitPurple, "rpurple"},
                                                  {RabbitOrange, "rorange"},
                                                  {RabbitWhite, "rwhite"}};
  return WORDS;
}

// All five words also stand in Drops and Goals, where "bank" is BottomItem instead of Bottle.
EnumTable<BottomItemType> BottomItems() {
  using enum BottomItemType;
  static constexpr EnumEntry<BottomItemType> WORDS[] = {
      {Bottle, "bank"}, {Manure, "manure"}, {Glove, "glove"}, {Hose, "hose"}, {Bailer, "bailer"}};
  return WORDS;
}

// The size is part of the word, so a carrot 3 wide and 2 high and one 2 wide and 3 high are
// separate values.
EnumTable<CropType> Crops() {
  using enum CropType;
  static constexpr EnumEntry<CropType> WORDS[] = {
      {Beet2x2, "beet_2x2"}, {Carrot3x2, "carrot_3x2"}, {Carrot2x3, "carrot_2x3"}};
  return WORDS;
}

std::optional<ColorType> FindColor(std::string_view word) {
  // The whole word is tried first because "red" and "blue" begin with prefix letters themselves:
  // cut at once, "red" would become "ed" and be lost.
  if (const auto color = FindByName(Colors(), word)) return color;
  const bool hasPrefix = word.starts_with('b') || word.starts_with('s') || word.starts_with('r');
  // Just one letter is cut: "sgreen" gives Green, but "sall" leaves "all" and finds nothing. An
  // empty word has no prefix, so substr(1), which would throw on it, isn't reached.
  return hasPrefix ? FindByName(Colors(), word.substr(1)) : std::nullopt;
}

}  // namespace bw::SeasonWords
