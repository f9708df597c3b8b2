/*
 * Checks how a server reply with level results is merged into the local record. The reply keeps
 * seasons as optional entries, so a lookup has to cope with an empty season, a missing level and
 * indexes outside both lists before the merge may rely on it.
 */
#include "progress/progress_test.h"
#include "progress/sync_helper.h"
#include "server/messages/server_data_model.h"

namespace bw {
namespace {

using Sync = ProgressTest;

TEST_F(Sync, OnlyResultsThatTheReplyHoldsAreMerged) {
  ServerDataModel::SocialPlayerData reply;
  auto& seasons = reply.data.player.levels_complete;
  seasons.resize(3);
  // Only season 1 is filled; 0 and 2 stay empty entries, and 3 is one past the end.
  seasons[1].emplace().levels[4] = ServerDataModel::Level{.score = 900, .stars = 2};
  const struct {
    int season, level;
    bool exists;
  } cases[] = {{1, 4, true},   {1, 5, false},  {0, 4, false}, {3, 4, false},
               {-1, 4, false}, {1, 20, false}, {1, -1, false}};
  for (const auto& test : cases) {
    EXPECT_EQ(SyncHelper::IsRemoteLevelExists(reply, test.season, test.level), test.exists)
        << test.season << "/" << test.level;
    EXPECT_EQ(SyncHelper::IsRemoteBonusLevelExists(reply, test.season, test.level), test.exists);
  }

  UserData& data = Holder::Data();
  SyncHelper::ChangeUserProgress(data, reply);
  EXPECT_EQ(data.Seasons[1].Levels[4].Score, 900);
  EXPECT_TRUE(data.Seasons[1].IsOpened) << "a result in a season opens it";
  // An empty season in the reply opens nothing.
  EXPECT_FALSE(data.Seasons[2].IsOpened);
  EXPECT_TRUE(SyncHelper::IsLocalLevelNotEmpty(data.Seasons[1].Levels[4]));
  EXPECT_FALSE(SyncHelper::IsLocalLevelNotEmpty(data.Seasons[1].Levels[5]));
}

}  // namespace
}  // namespace bw
