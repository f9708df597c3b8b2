#include "server/top/top_controller.h"

#include "base/json.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "progress/player_prefs_saver.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"

namespace bw {
namespace {

bool IsFresh(const TopPlayersData& list) {
  return list.LastUpdateDate == GetClock().Today() && !list.Data.empty();
}

}  // namespace

TopController::TopController(SocialWorker& socialWorker) : _socketWorker(socialWorker.SocketWorker) {
  socialWorker.OnSyncFinished.Subscribe(this, [this](bool success) {
    if (success) UpdateFriendsRating();
  });
}

void TopController::UpdateWorldRating() {
  Update(_topData, PlayerPrefsSaver::TOP_PLAYER_DATA, &SocketWorker::GetTop100);
}

void TopController::UpdateFriendsRating() {
  Update(_friendsTopData, PlayerPrefsSaver::FRIENDS_TOP_DATA, &SocketWorker::GetFriendsTop);
}

void TopController::Update(std::optional<TopPlayersData>& list, std::string_view key,
                           void (SocketWorker::*request)(ReplyCallback)) {
  if (list && IsFresh(*list)) return;
  if (auto stored = PlayerPrefsSaver::ReadRecord<TopPlayersData>(key); IsFresh(stored)) {
    list = std::move(stored);
    return;
  }
  ((*_socketWorker).*request)([self = Ref(this), &list, key](const std::string& reply) {
    if (!self) return;
    list.emplace().ReadFromJson(Json::ParseObjectOrEmpty(reply));
    PlayerPrefsSaver::WriteRecord(key, *list, PlayerPrefsSaver::Flush::Later);
  });
}

}  // namespace bw
