#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/services.h"
#include "platform/clock.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"

// What the files of UserDataHolder share.
namespace bw::ProgressRules {

struct State {
  std::optional<UserData> userData;
  UserOptions options;
  SessionState session;
  float lifeTimer = 0;
  // Unlimited lives kept in memory only; nothing turns them on yet.
  bool isUnlimitedEnabled = false;
  int unlimitedTime = 0;
  int fakeLives = 0;
  bool localUnlimJustBuy = false;
  int levelWinStreak = 0;
};

inline State& GetState() {
  return GameLocal<State>();
}

// Stored numbers can be anything, so sums stop at the ends of the range rather than wrap.
inline void Increase(int& value, int64_t amount) {
  using Limits = std::numeric_limits<int>;
  value = static_cast<int>(std::clamp<int64_t>(value + amount, Limits::min(), Limits::max()));
}

// These three raise their event and don't save. The booster event carries the count, or the new stock.
void ChangeCoins(int64_t amount);
void ChangeStock(BonusTypes type, int count);
void RestockAndReport(BonusTypes type, int count);
// Saves, then raises the event.
void GrantUnlimitedLives(int seconds);

// Whether an operation raises the coins event before or after it saves. Each rule says which; a listener
// that saves, or reads what is saved, sees the difference.
enum class CoinsEvent { BeforeSave, AfterSave };
// Adds coins and saves, with the coins event where `when` puts it.
void GiveCoins(int64_t amount, CoinsEvent when);

// Throws for a season that the record lacks.
inline PlayerData::Season& SeasonAt(int season) {
  return UserDataHolder::Data().Seasons.at(static_cast<std::size_t>(season));
}

// Not saved.
void GiveLifeBack();

}  // namespace bw::ProgressRules
