#pragma once

#include "field/items/spawners/spawner.h"

namespace bw {

// Breeds a locust at every third move that it counts. Locusts leave it, but never land on it.
class Nest final : public Spawner, public ILocustAvailable {
 public:
  // Counts a move. True when it breeds.
  bool NestStep();
  void SkipNextTurn() { _isSkipNextTurn = true; }

  bool IsOnLocust() const override { return false; }
  bool CanBeTargetForLocust() const override { return false; }
  bool CanLocustJumpAway() const override { return true; }
  void SetLocustState(bool) override {}
  ILocustAvailable* AsLocustAvailable() override { return this; }

 private:
  static constexpr int MOVES_TO_BREED = 3;

  void OnCreate() override { SetRules(MOVES_TO_BREED, UNLIMITED); }

  bool _isSkipNextTurn = false;
};

}  // namespace bw
