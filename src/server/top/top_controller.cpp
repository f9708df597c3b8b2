#include "server/top/top_controller.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "progress/player_prefs_saver.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"

namespace bw {
namespace {

// The store's text is scrambled Base64, a third longer than the list's own.
constexpr size_t MOST_STORED_BYTES = TopPlayersData::MOST_TEXT_BYTES * 2;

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
  // An older version kept whatever came; such a list is let go unread.
  if (const std::string* text = GetStore().Find(key); text && text->size() > MOST_STORED_BYTES) {
    Log::Warning(Format("The stored \"{0}\" is {1} bytes, too long for a top hundred; it is dropped", key,
                        text->size()));
    GetStore().Delete(key);
  }
  if (auto stored = PlayerPrefsSaver::ReadRecord<TopPlayersData>(key); IsFresh(stored)) {
    list = std::move(stored);
    return;
  }
  ((*_socketWorker).*request)([self = Ref(this), &list, key](const std::string& reply) {
    if (!self) return;
    // Too long a text is taken for a failed request before it is parsed.
    const bool fits = reply.size() <= TopPlayersData::MOST_TEXT_BYTES;
    if (!fits)
      Log::Warning(
          Format("The rating \"{0}\" came as {1} bytes, too long for a top hundred", key, reply.size()));
    list.emplace().ReadFromJson(
        Json::ParseObjectOrEmpty(fits ? std::string_view(reply) : std::string_view()));
    PlayerPrefsSaver::WriteRecord(key, *list, PlayerPrefsSaver::Flush::Later);
  });
}

}  // namespace bw
