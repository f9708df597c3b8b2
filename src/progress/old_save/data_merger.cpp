/*
 * Copies what is kept of an older save into the records of progress, options, social session and
 * viral state. Each method fills one record in memory and leaves storing it to the caller. Most
 * values replace what the record held, while opened bags are added to those already open.
 */
#include "progress/old_save/data_merger.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "app/time/time_utils.h"
#include "base/log.h"
#include "base/text.h"
#include "progress/old_save/old_data_model.h"
#include "progress/user_data.h"
#include "progress/user_options.h"
#include "server/hub/social_data.h"
#include "social/viral/viral_data_model.h"

namespace bw {
namespace {

// Only levels named in the old save are touched, and an index outside the season is dropped, as
// the old map may hold any number.
void MergeLevels(const OldDataModel::SeasonData& old, PlayerData::Season& season) {
  for (const auto& [index, result] : old.levels) {
    if (index < 0 || index >= std::ssize(season.Levels)) continue;
    season.Levels[index].Score = result.score;
    season.Levels[index].Stars = result.stars;
  }
}

// Here "opened" is a count of seasons from the first, not an index. Finished levels in season i
// open the seasons before it, and a passed last level opens season i and the next one.
void MergeSeasons(const OldDataModel::Player& old, std::vector<PlayerData::Season>& seasons) {
  const int count = static_cast<int>(seasons.size());
  int opened = 0;
  for (int i = 0; i < count; ++i) {
    if (old.levels_complete.contains(i)) {
      MergeLevels(old.levels_complete.at(i), seasons[i]);
      opened = std::max(opened, i);
    }
    // With i = 2 the count becomes 4, which opens seasons 0 to 3. As i rises, this can't lower an
    // earlier count.
    if (old.unlocked_levels.contains(i) && old.unlocked_levels.at(i).unlocked) opened = i + 2;
    if (!old.opened_bags.contains(i)) continue;
    // Seasons used to have a fourth bag.
    for (size_t bag = 0; bag < seasons[i].OpenedBags.size(); ++bag)
      seasons[i].OpenedBags[bag] |= old.opened_bags.at(i).opened[bag];
  }
  // The count can exceed the list by one when its last season was finished, hence the bound.
  for (int i = 0; i < std::min(opened, count); ++i) seasons[i].IsOpened = true;
}

// A number is first turned into its enumerator's name, so that both spellings end in the same
// lookup.
std::optional<LangType> ParseLanguage(const std::string& nameOrNumber) {
  const auto number = ParseInt(nameOrNumber);
  return ParseEnum<LangType>(number ? NameOf(static_cast<LangType>(*number)) : nameOrNumber);
}

}  // namespace

// Without a time of last use, LiveTime keeps the value it had.
void DataMerger::MergeOldDataWithUserData(const OldDataModel::RootObject& old, UserData& record) {
  const OldDataModel::Player& player = old.player;
  record.Coins = player.coins;
  record.Lives = player.lives;
  MergeSeasons(player, record.Seasons);
  record.Pitchfork = player.boosters.pitchfork;
  record.Plow = player.boosters.plow;
  record.Tornados = player.boosters.tornado;
  // On the local clock, as the lives rule reads it: the UTC hours taken for local ones would be a zone off.
  if (player.lives_last_use > 0) record.LiveTime = TimeUtils::GetLocalDateTime(player.lives_last_use);
}

void DataMerger::MergeOldDataWithOptionsData(const OldDataModel::RootObject& old, UserOptions& options) {
  const auto language = ParseLanguage(old.player.language);
  if (!language)
    return Log::Warning(Format("The old save's language \"{0}\" is unknown", old.player.language));
  // Reached only with a known language; otherwise both the option and the shown texts stay as they
  // are.
  options.Language = *language;
  LangManager::ChangeLanguage(*language);
}

void DataMerger::MergeOldDataWithSocialData(const OldDataModel::RootObject& old, SocialData& session) {
  session.UserId = old.player.ppid;
  if (old.player.connected) session.Type = SocialNetworkType::Facebook;
}

void DataMerger::MergeOldDataWithViralData(const OldDataModel::RootObject& old,
                                           ViralDataModel::ViralData& viral) {
  viral.QuestCompleted = old.player.quest_complete;
}

}  // namespace bw
