/*
 * Passes the player's record to SyncHelper for the login message and for merging the server's
 * answer, then adds the server's coins and saves once.
 */
#include "progress/rules/progress_state.h"
#include "progress/sync_helper.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "server/messages/authentication_message.h"

namespace bw {

void UserDataHolder::PrepareMessage(AuthenticationMessage& message) {
  SyncHelper::PrepareMessage(Data(), message.params);
}

void UserDataHolder::RefreshUserProgress(const ServerDataModel::SocialPlayerData& remoteData) {
  SyncHelper::ChangeUserProgress(Data(), remoteData);
  // A negative number means no gift; 0 still raises the coins event, after the merge.
  if (const int gift = remoteData.data.player.syncCoins; gift >= 0) ProgressRules::ChangeCoins(gift);
  WriteUserData();
}

}  // namespace bw
