#pragma once

#include <array>

#include "engine/scene/component.h"
#include "level_data/item_type.h"

namespace bw {

// Counts what is harvested in a level, and sends the counts to the games service every few seconds. Nothing
// is counted while the player isn't signed in to it.
class GoogleAchievementsHelper : public Component {
 public:
  void ReportTileDestroyed(ItemType type);
  void ReportWormDestroyed() { Count(Worms); }
  void ReportStoneDestroyed() { Count(Stones); }
  // Ends for good once the player is found signed out.
  Routine ReportAchievementProgress();

 private:
  // In the order of sending.
  enum Kind {
    Tomatoes,
    Cucumbers,
    Lemons,
    Pumpkins,
    Eggplants,
    Blackberries,
    Garlic,
    Butterflies,
    Worms,
    Stones
  };

  void Count(Kind kind);

  std::array<int, Stones + 1> _toReport{};
};

}  // namespace bw
