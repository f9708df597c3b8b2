#pragma once

#include <string_view>

#include "progress/bonus_types.h"

// The gameplay and shop events that go to the analytics service.
namespace bw::GameAnalytics {

void Init();
// An event whose one property is the number of the current level.
void LogLevelEvent(std::string_view name);
void LogBoosterBought(BonusTypes type);
void LogLivesRestored();

}  // namespace bw::GameAnalytics
