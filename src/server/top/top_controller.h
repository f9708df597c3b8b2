#pragma once

#include <optional>
#include <string_view>

#include "base/ref.h"
#include "server/connection/socket_connector.h"
#include "server/top/top_players_data.h"

namespace bw {

class SocialWorker;
class SocketWorker;

// Keeps the world's and the friends' rating, fetching each at most once a day. An empty list counts as not
// fetched. The friends' list is refreshed after every successful sync.
class TopController : public Tracked {
 public:
  explicit TopController(SocialWorker& socialWorker);

  void UpdateRating() { UpdateWorldRating(); }
  void UpdateWorldRating();
  void UpdateFriendsRating();

  // Null before the first refresh has ended.
  const RatingRows* Rating() const { return _topData ? &_topData->Data : nullptr; }
  const RatingRows* FriendsRating() const { return _friendsTopData ? &_friendsTopData->Data : nullptr; }

 private:
  void Update(std::optional<TopPlayersData>& list, std::string_view key,
              void (SocketWorker::*request)(ReplyCallback));

  Ref<SocketWorker> _socketWorker;
  std::optional<TopPlayersData> _topData;
  std::optional<TopPlayersData> _friendsTopData;
};

}  // namespace bw
