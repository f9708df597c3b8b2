#pragma once

#include <string>

#include "base/ordered_map.h"
#include "field/items/spawners/lair.h"
#include "level_data/task_type.h"

namespace bw {

// Lets out a rabbit for every so many moves, or plain chips destroyed.
class RabbitLair final : public Lair {
 public:
  // How many rabbits these goals ask for in all.
  static int MaxTaskRabbits(const OrderedMap<TaskType, int>& tasks);
  // The still picture of the rabbit on that tile.
  static std::string PictureOf(const Tile& rabbit);

  // Counts this move, and answers whether a rabbit is due and the chip on the lair can become one. Under
  // anything but a chip the countdown stands still.
  bool CheckCanSpawn();
  // Ends when the rabbit has come out.
  Routine SpawnRabbitAtLair();

 private:
  void Bind(Binder& bind) override;

  int _currentStep = 0;
  Ref<Image> _rabbit;
};

}  // namespace bw
