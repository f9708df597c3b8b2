#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "level_data/bottom_item_type.h"
#include "level_data/creek_types.h"
#include "level_data/crop_type.h"
#include "level_data/keyed_tables.h"

// The typed records that a cell's entries carry. Each is kept in a ValueDictionary under the names of its
// fields; those names are part of the stored season format.

namespace bw {

class ValueDictionary;

// For entries that carry no values: acorns, rocks, nets, holes and the like.
struct ValueData {
  void ReadFrom(const ValueDictionary&) {}
  void WriteTo(ValueDictionary&) const {}
};

// The strength of a crate, lock, bush, bee and so on; for a bomb, its moves.
struct GradeValue {
  int grade = 0;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct TileValue {
  ColorType color = ColorType::Red;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct BottomItemValue {
  BottomItemType type = BottomItemType::Bottle;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct SuperTileValue {
  SuperTileType type = SuperTileType::Horizontal;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct CropValue {
  CropType type = CropType::Beet2x2;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct CreekValue {
  CreekTile tile = CreekTile::Horizontal;
  CreekDirection direction = CreekDirection::Up;
  int group = 0;
  int step = 0;
  CreekPortalType portalType = CreekPortalType::None;
  int portalGroup = 0;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

// The seven colour weights that lairs and twisters have in common.
struct ColorWeightFields {
  float red = 0;
  float green = 0;
  float blue = 0;
  float purple = 0;
  float orange = 0;
  float yellow = 0;
  float white = 0;

  // All seven colours in the order of the fields, zero weights included.
  ColorWeight ColorWeights() const;
  // A colour that the table lacks gets 0.
  void SetColorWeights(const ColorWeight& weights);
};

// A snail lair or a rabbit lair.
struct LairValue : ColorWeightFields {
  int count = 0;
  int steep = 0;
  bool movesMode = false;

  ColorWeight weights() const { return ColorWeights(); }

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct BeeHiveValue {
  float weightBee1 = 0;
  float weightBee2 = 0;
  int count = 0;
  int steep = 0;
  int player_moves = 0;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

// A sheep's turns: how far and which way each one rotates its neighbours.
// Each list is absent until a text gives it, and an empty list is kept apart from an absent one.
struct SheepValue {
  SheepValue() = default;
  SheepValue(std::vector<int> steps, std::vector<bool> turns)
      : quantity(std::move(steps)), clockwise(std::move(turns)) {}

  std::optional<std::vector<int>> quantity;
  std::optional<std::vector<bool>> clockwise;

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

struct TwisterValue : ColorWeightFields {
  bool active = false;
  bool isSuperTileAvailable = false;
  bool isHorizontalPriority = false;
  bool isVerticalPriority = false;
  bool isCrossPriority = false;
  bool isSuperlongPriority = false;

  // Always all four kinds.
  SuperTileFlags SuperTilePriorities() const;
  // A kind that the table lacks gets false.
  void SetSuperTilePriorities(const SuperTileFlags& priorities);

  void ReadFrom(const ValueDictionary& values);
  void WriteTo(ValueDictionary& values) const;
};

}  // namespace bw
