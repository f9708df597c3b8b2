#pragma once

#include "field/items/spawners/spawner.h"
#include "field/weighted_random.h"
#include "level_data/color_type.h"

namespace bw {

struct LairValue;

// A spawner under the chips, whose creature takes the place of the chip that lies on it.
class Lair : public Spawner {
 public:
  void InitLair(const LairValue& data);
  // Null when something else lies on the lair.
  Tile* TileOnTop() const;

 protected:
  void Bind(Binder& bind) override;

  // Free, and without a worm or bug.
  static bool CanBecomeCreature(const Tile& tile);
  // The chip counts as collected, and becomes a plain one in one of the lair's colours.
  void Consume(Tile& tile);

  bool _movesMode = false;

 private:
  ItemType ChooseColor() const;
  void WasSpawned();

  WeightedRandom<ColorType> _weightedColors;
  Ref<Node> _overChips;
};

}  // namespace bw
