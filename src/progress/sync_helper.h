#pragma once

namespace bw {

struct AuthenticationMessageParams;
struct UserData;

namespace ServerDataModel {
struct SocialPlayerData;
}

// Maps the player's record to and from the game server's copy. The merge only ever adds: where two devices
// differ, the better result wins.
class SyncHelper {
 public:
  static void PrepareMessage(const UserData& data, AuthenticationMessageParams& params);
  static void ChangeUserProgress(UserData& data, const ServerDataModel::SocialPlayerData& remoteData);
};

}  // namespace bw
