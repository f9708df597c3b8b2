#pragma once

#include "engine/routines/routine.h"
#include "field/items/spawners/lair.h"

namespace bw {

// Lets out a snail for every so many plain chips destroyed. It never counts moves.
class SnailLair final : public Lair {
 public:
  // Counts this move's chips, and answers whether a snail is due and allowed.
  bool CheckSpawn(int snailsOnField);
  // Does nothing unless the chip on the lair can become a snail.
  void SpawnSnailAtLair();

 private:
  void Bind(Binder& bind) override;

  // The leaf lifts and turns away, a frame at a time, and comes back where it was.
  Routine LeafAnimation();

  Ref<Node> _leafGraphics;
};

}  // namespace bw
