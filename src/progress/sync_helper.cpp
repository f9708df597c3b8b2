/*
 * Turns local progress into the parameters of the login message and merges the server's progress
 * into the record. Merging only adds: scores and stars rise, bags and seasons open, and nothing is
 * lowered or closed. ChangeUserProgress merges results and bags first, then opens seasons as far
 * as either the results or the unlock flags reach.
 */
#include "progress/sync_helper.h"

#include <algorithm>

#include "progress/user_data.h"
#include "server/messages/authentication_message.h"

namespace bw {
namespace {

constexpr int MAX_STARS = 3;

// Empty when no level of the season has a score or stars. Played levels keep their index, and one
// with a score but no stars is sent with -1.
std::optional<ServerDataModel::LevelsComplete> ResultsOf(const PlayerData::Season& season) {
  std::optional<ServerDataModel::LevelsComplete> results;
  for (size_t j = 0; j < season.Levels.size(); ++j) {
    const PlayerData::Level& level = season.Levels[j];
    if (!SyncHelper::IsLocalLevelNotEmpty(level)) continue;
    if (!results) results.emplace();
    results->levels[j] = {.score = level.Score, .stars = level.Stars > 0 ? level.Stars : -1};
  }
  return results;
}

void ChangeLocalLevel(PlayerData::Level& level, const ServerDataModel::Level& remote) {
  level.Score = std::max(level.Score, remote.score);
  // Remote stars count only when higher, and stop at 3: local 2 and remote 5 give 3, while a
  // remote -1 changes nothing.
  if (level.Stars < remote.stars) level.Stars = std::clamp(remote.stars, 0, MAX_STARS);
}

// Answers how many seasons the results reach into.
size_t MergeResults(std::vector<PlayerData::Season>& seasons,
                    const ServerDataModel::SocialPlayerData& remote) {
  // A count, not an index: a result in the season at index 3 makes it 4. Remote seasons beyond the
  // local list are ignored.
  size_t reached = 0;
  for (size_t i = 0; i < seasons.size(); ++i) {
    for (size_t j = 0; j < seasons[i].Levels.size(); ++j) {
      if (!SyncHelper::IsRemoteLevelExists(remote, static_cast<int>(i), static_cast<int>(j))) continue;
      ChangeLocalLevel(seasons[i].Levels[j], *remote.data.player.levels_complete[i]->levels[j]);
      reached = i + 1;
    }
  }
  return reached;
}

void MergeBags(std::vector<PlayerData::Season>& seasons, const ServerDataModel::Player& player) {
  for (size_t i = 0; i < std::min(seasons.size(), player.opened_bags.size()); ++i) {
    if (!player.opened_bags[i]) continue;
    for (size_t j = 0; const bool opened : player.opened_bags[i]->Opened)
      seasons[i].OpenedBags[j++] |= opened;
  }
}

// The flags leave out the first season, hence the added 1: true, true, false gives 3 seasons.
// Without a true flag it is 0, and gaps before the last one count as unlocked.
size_t CountUnlockedSeasons(const std::vector<bool>& flags) {
  const auto last = std::find(flags.rbegin(), flags.rend(), true);
  return last == flags.rend() ? 0 : static_cast<size_t>(flags.rend() - last) + 1;
}

}  // namespace

// Tests the indexes, then the season, then the level, so after a true answer MergeResults can
// dereference both optionals.
bool SyncHelper::IsRemoteLevelExists(const ServerDataModel::SocialPlayerData& remoteData, int season,
                                     int levelIndex) {
  const auto& seasons = remoteData.data.player.levels_complete;
  if (season < 0 || levelIndex < 0 || static_cast<size_t>(season) >= seasons.size()) return false;
  const auto& results = seasons[static_cast<size_t>(season)];
  return results && static_cast<size_t>(levelIndex) < results->levels.size() &&
         results->levels[static_cast<size_t>(levelIndex)].has_value();
}

bool SyncHelper::IsRemoteBonusLevelExists(const ServerDataModel::SocialPlayerData& remoteData, int season,
                                          int levelIndex) {
  return IsRemoteLevelExists(remoteData, season, levelIndex);
}

bool SyncHelper::IsLocalLevelNotEmpty(const PlayerData::Level& level) {
  return level.Stars > 0 || level.Score > 0;
}

void SyncHelper::PrepareMessage(const UserData& data, AuthenticationMessageParams& params) {
  for (const PlayerData::Season& season : data.Seasons) {
    // Closed seasons add no flag, so these entries don't line up with the seasons by index, as the
    // results and bags below do. Three open seasons send two flags, which CountUnlockedSeasons
    // turns back into 3.
    if (season.IsOpened && &season != &data.Seasons.front()) params.unlocked_levels.push_back(true);
    params.seasons.push_back(ResultsOf(season));
    params.opened_bags.push_back({season.OpenedBags});
  }
}

void SyncHelper::ChangeUserProgress(UserData& data, const ServerDataModel::SocialPlayerData& remoteData) {
  const ServerDataModel::Player& player = remoteData.data.player;
  const size_t open =
      std::max(MergeResults(data.Seasons, remoteData), CountUnlockedSeasons(player.unlocked_levels));
  MergeBags(data.Seasons, player);
  // Opens the seasons from the start without gaps. If results reach 4 seasons and flags 3, the
  // first 4 are opened, or fewer if the record has fewer.
  for (size_t i = 0; i < std::min(open, data.Seasons.size()); ++i) data.Seasons[i].IsOpened = true;
}

}  // namespace bw
