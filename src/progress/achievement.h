#pragma once

#include "base/enum_names.h"

namespace bw {

// What the progress store can report to a games service.
enum class Achievement {
  // Completed at once.
  Season1,
  Season3,
  Season20,
  WinStreak5,
  WinStreak15,
  WinStreak25,
  Balance2000,
  Balance10000,
  Balance25000,
  Friends1,
  Friends10,
  Friends25,
  Days7,
  Days30,
  // Counted up in steps.
  Invite,
  Sharing,
  Video1,
  Video2,
  CoinsSpent1,
  CoinsSpent2,
  CoinsSpent3,
};

EnumTable<Achievement> EnumEntries(Achievement);

}  // namespace bw
