#pragma once

#include "field/items/spawners/spawner.h"

namespace bw {

struct BeeHiveValue;

// Lets out a bee for every so many moves, or plain chips destroyed. Bees leave it, but never land on it.
class Hive final : public Spawner, public IBeeAvailable {
 public:
  void SetHiveRules(const BeeHiveValue& data);
  // Counts this move, and answers whether a bee is due.
  bool UpdateHiveSpawn();
  // Shakes the hive, and ends with the new bee sitting on it. While another one sits there, none comes out.
  Routine SpawnBee();

  bool IsOnBee() const override { return false; }
  bool CanBeTargetForBee(const BeeInfo&) const override { return false; }
  bool CanBeeFlyAway() const override { return true; }
  void SetBeeState(bool) override {}
  IBeeAvailable* AsBeeAvailable() override { return this; }

 private:
  float _bee1Posibility = 0;
  bool _isTilesMode = false;
};

}  // namespace bw
