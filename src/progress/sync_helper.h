#pragma once

namespace bw {

struct AuthenticationMessageParams;
struct UserData;

namespace PlayerData {
struct Level;
}

namespace ServerDataModel {
struct SocialPlayerData;
}

// Maps the player's record to and from the game server's copy. The merge only ever adds: where two devices
// differ, the better result wins.
class SyncHelper {
 public:
  static void PrepareMessage(const UserData& data, AuthenticationMessageParams& params);
  static void ChangeUserProgress(UserData& data, const ServerDataModel::SocialPlayerData& remoteData);

  // Whether the reply holds a result for this level.
  static bool IsRemoteLevelExists(const ServerDataModel::SocialPlayerData& remoteData, int season,
                                  int levelIndex);
  // Side levels are not synced; the test is the same.
  static bool IsRemoteBonusLevelExists(const ServerDataModel::SocialPlayerData& remoteData, int season,
                                       int levelIndex);
  // Whether the level has a result worth sending.
  static bool IsLocalLevelNotEmpty(const PlayerData::Level& level);
};

}  // namespace bw
