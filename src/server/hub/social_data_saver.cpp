/*
 * Keeps the social cache in memory and mirrors it to the store as one record. The getters read
 * memory alone, so ReadData has to run first for the saved friends to show. A save changes its own
 * fields and then writes the whole container, with friends, profile and score grid together.
 */
#include "server/hub/social_data_saver.h"

#include "base/log.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "progress/player_prefs_saver.h"

namespace bw {
namespace {

constexpr std::string_view KEY = PlayerPrefsSaver::SOCIAL_CONTAINER_KEY;

SocialDataContainer& Container() {
  return GameLocal<SocialDataContainer>();
}

void Store() {
  PlayerPrefsSaver::WriteRecord(KEY, Container());
}

std::optional<FriendsLevelScore>* FindCell(int season, int level) {
  FriendsScoreGrid& grid = Container().FriendsScore;
  // Both indexes count from 0, so a season equal to the grid's size is already outside.
  if (season < 0 || season >= std::ssize(grid) || level < 0 || level >= GameConstants::MAX_LEVEL_IN_SEASON) {
    return nullptr;
  }
  return &grid[static_cast<size_t>(season)][static_cast<size_t>(level)];
}

}  // namespace

void SocialDataSaver::ReadData() {
  Container() = PlayerPrefsSaver::ReadRecord<SocialDataContainer>(KEY);
}

void SocialDataSaver::Clear() {
  // Memory is emptied too: the next store would otherwise write the signed-out player's friends back.
  Container() = {};
  GetStore().Delete(KEY);
  GetStore().Flush();
}

void SocialDataSaver::GetSocialData(std::vector<FriendProgress>& fProgress,
                                    std::vector<SocialProfile>& appFriends,
                                    std::vector<SocialProfile>& invFriends) {
  fProgress = Container().FriendsProgress;
  appFriends = Container().AppFriends;
  invFriends = Container().InvitableFriends;
}

void SocialDataSaver::SaveSocialData(const std::vector<FriendProgress>& fProgress,
                                     const std::vector<SocialProfile>& appFriends,
                                     const std::vector<SocialProfile>& invFriends) {
  Container().FriendsProgress = fProgress;
  Container().AppFriends = appFriends;
  Container().InvitableFriends = invFriends;
  Store();
}

const FriendsLevelScore* SocialDataSaver::GetFriendsScore(int season, int level) {
  const auto* cell = FindCell(season, level);
  // Two cases give null: an index outside the grid and a cell without scores. Otherwise the
  // pointer leads into the cache itself, so a later save, read or clear can change or end what it
  // points to.
  return cell && *cell ? &**cell : nullptr;
}

void SocialDataSaver::SaveFriendsScore(const FriendsLevelScore& score) {
  auto* cell = FindCell(score.Season, score.Level);
  if (!cell) return;
  Log::Info("save friends score");
  *cell = score;
  Store();
}

std::optional<SocialProfile> SocialDataSaver::GetUserProfile() {
  const auto& profile = Container().UserProfile;
  return profile && !profile->Uid.empty() ? profile : std::nullopt;
}

void SocialDataSaver::SaveUserProfile(const std::optional<SocialProfile>& profile) {
  // None is skipped, not stored: the earlier profile stays until Clear.
  if (!profile) return;
  Container().UserProfile = profile;
  Store();
}

}  // namespace bw
