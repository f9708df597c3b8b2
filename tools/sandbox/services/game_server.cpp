// The game server: players' progress, friends' results, the ratings and new seasons.

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "base/text.h"
#include "platform/files.h"
#include "sandbox/service.h"

namespace bw::sandbox {
namespace {

constexpr int LEVELS_IN_SEASON = 20;
constexpr size_t TOP_SIZE = 100;

struct Neighbour {
  const char* id;
  const char* firstName;
  const char* lastName;
  // Passed in a row from the very first: 64 means seasons 0 to 2 in full and four levels of season
  // 3.
  int levelsPassed;
  // The base that each level's score is varied from.
  int typicalScore;
};

// The first four are meant to be every player's friends on the networks.
constexpr Neighbour NEIGHBOURS[] = {{"101", "Hazel", "Thornbury", 64, 9200},
                                    {"102", "Олег", "Садовников", 37, 6400},
                                    {"103", "Maximiliana-Rose", "Oakes", 22, 4100},
                                    {"104", "Tom", "Barley", 5, 1800},
                                    {"201", "Ingrid", "Solberg", 1480, 12000},
                                    {"202", "Kenji", "Morita", 912, 11000},
                                    {"203", "Paloma", "Reyes", 455, 8800},
                                    {"204", "Wren", "Ashdown", 140, 7000},
                                    {"205", "", "", 12, 2500}};

// Seasons and levels are keyed by their numbers as texts, counted from 0. A key that is no number
// counts as 0.
int KeyNumber(const JsonMember& member) {
  return ParseInt(member.key).value_or(0);
}

// What a player has before the first sync. The names, type and friends are missing until the
// client sends them.
Json NewPlayer(const std::string& id) {
  return Json::Object({{"_id", "player-" + id},
                       {"ppid", id},
                       {"coins", 0},
                       {"lives", 5},
                       {"firstEnterMobile", true},
                       {"boosters", Json::Object({{"pitchfork", 0}, {"plow", 0}, {"tornado", 0}})},
                       {"levels_complete", Json::Object()},
                       {"unlocked_levels", Json::Object()},
                       {"opened_bags_nerf", Json::Object()}});
}

// Goes through Edit at each step, so a season or level without an entry gets one and the result
// can be written at once.
Json& ResultOf(Json& player, const std::string& season, const std::string& level) {
  return player.Edit("levels_complete").Edit(season).Edit(level);
}

// Score and stars are compared apart, so they may come from different attempts: 1200 points with 3
// stars, then 1500 with 2, leaves 1500 with 3. A late or repeated sync therefore can't lower a
// result.
void KeepBest(Json& player, const Json& sent) {
  for (const auto& [season, levels] : sent["levels_complete"].Members()) {
    for (const auto& [level, result] : levels.Members()) {
      Json& best = ResultOf(player, season, level);
      // The default of -1 lies below any real result, so a first result of 0 is stored as well.
      for (const char* key : {"score", "stars"})
        best.Set(key, std::max(best.GetInt(key, -1), result.GetInt(key)));
    }
  }
  for (const char* key : {"unlocked_levels", "opened_bags_nerf"}) player.Edit(key).Merge(sent.GetObject(key));
}

struct Standing {
  int stars = 0;
  // Counted from 1 over all seasons; 0 before the first result.
  int lastLevel = 0;
};

// Takes the furthest level, not the number of levels, so gaps don't matter, nor does the order of
// the keys. Level "3" of season "3" gives 3 * 20 + 3 + 1 = 64.
Standing StandingOf(const Json& player) {
  Standing standing;
  for (const JsonMember& season : player["levels_complete"].Members()) {
    for (const JsonMember& level : season.value.Members()) {
      // A stored -1 must not take away stars earned elsewhere.
      standing.stars += std::max(level.value.GetInt("stars"), 0);
      standing.lastLevel =
          std::max(standing.lastLevel, KeyNumber(season) * LEVELS_IN_SEASON + KeyNumber(level) + 1);
    }
  }
  return standing;
}

// Sorts by stars, highest first, and keeps the first 100. The sort is stable, so players with
// equal stars stay in the order in which they were passed in.
Json Rating(const std::vector<const Json*>& players) {
  std::vector<Json> rows;
  for (const Json* player : players) {
    const Standing standing = StandingOf(*player);
    rows.push_back(Json::Object({{"ppid", (*player)["ppid"]},
                                 {"first_name", (*player)["first_name"]},
                                 {"last_name", (*player)["last_name"]},
                                 {"stars", standing.stars},
                                 {"level_number", standing.lastLevel}}));
  }
  std::ranges::stable_sort(rows, std::greater(), [](const Json& row) { return row.GetInt("stars"); });
  // Must follow the sort, or the cut would drop players by their place in the input. The minimum
  // keeps a short list from being padded.
  rows.resize(std::min(rows.size(), TOP_SIZE));
  return Json::ArrayOf(rows);
}

// Holds all players and seasons and answers the game's messages. Authenticate notes the player's
// id in the connection's session, and the handlers that need a player find it there through
// SignedIn. A handler that throws turns its reply into a failure.
class GameServer {
 public:
  GameServer() {
    for (const Neighbour& neighbour : NEIGHBOURS) AddNeighbour(neighbour);
  }

  // Gives the stored player, or a new one for an id not seen before. The reference stays good
  // while others are added, as a map doesn't move its entries.
  Json& Player(const std::string& id) { return _players.try_emplace(id, NewPlayer(id)).first->second; }

  // Signing in is also the first sync, so its reply carries the same data. The id must be in the
  // session before Sync looks for it.
  Json Authenticate(const Json& params, Json& session) {
    if (params.GetString("ppid").empty()) throw std::runtime_error("no ppid");
    session.Set("ppid", params["ppid"]);
    return Sync(params, session);
  }

  Json Sync(const Json& params, Json& session) {
    Json& player = SignedIn(session);
    // The session decides whose data is changed; the id in the message only has to agree with it.
    if (player["ppid"] != params["ppid"]) throw std::runtime_error("another player's session");
    // Replaced rather than merged, so a friend missing from the new list is no longer one.
    for (const char* key : {"first_name", "last_name", "type", "friends"}) player.Set(key, params[key]);
    KeepBest(player, params);

    // Built after the update, so that the friends just sent count, and before the two changes
    // below, so that the news is still in the reply.
    Json data = Json::Object(
        {{"sync_success", true}, {"player", player}, {"friends_last_levels", LastLevels(player)}});
    // These two are news, told once.
    player.Set("firstEnterMobile", false);
    player.Remove("syncCoins");
    return data;
  }

  // Results of the player's friends on one level. Friends without a result there are left out, so
  // the list may be empty.
  Json BestFriends(const Json& params, Json& session) {
    Json results = Json::Array();
    for (const Json* mate : FriendsOf(SignedIn(session))) {
      const Json& result = (*mate)["levels_complete"][params.GetString("season")][params.GetString("level")];
      if (!result.IsNull()) results.Add(Json::Object({{"ppid", (*mate)["ppid"]}, {"data", result}}));
    }
    return results;
  }

  Json FriendsTop(const Json&, Json& session) { return Rating(FriendsOf(SignedIn(session))); }

  // Needs no sign-in. Ranks everyone in the map, neighbours included, with equal stars in order of
  // id.
  Json WorldTop(const Json&, Json&) {
    std::vector<const Json*> players;
    for (const auto& [id, player] : _players) players.push_back(&player);
    return Rating(players);
  }

  Json Seasons(const Json& params, Json&) {
    Json changed = Json::Array();
    for (const auto& [changedAt, season] : _seasons) {
      // Strictly later: a season changed at 500 is sent to a client last synced at 499, but not to
      // one synced at 500.
      if (changedAt > params.GetLong("lastSync")) changed.Add(season);
    }
    return changed;
  }

  void Publish(const Json& season, int64_t changedAt) {
    // Drops the earlier version, so that a client gets one entry for a season however often it is
    // published.
    std::erase_if(_seasons, [&](const auto& old) { return old.second["season"] == season["season"]; });
    _seasons.emplace_back(changedAt, season);
  }

 private:
  void AddNeighbour(const Neighbour& neighbour) {
    Json& player = Player(neighbour.id);
    player.Set("first_name", neighbour.firstName)
        .Set("last_name", neighbour.lastName)
        .Set("firstEnterMobile", false);
    // Level i = 8 of a neighbour with a typical score of 9200 is season "0", level "8", with 9200
    // + 8 % 7 * 130 = 9330 points and 3 - 8 % 3 = 1 star.
    for (int i = 0; i < neighbour.levelsPassed; ++i) {
      ResultOf(player, ToText(i / LEVELS_IN_SEASON), ToText(i % LEVELS_IN_SEASON)) =
          Json::Object({{"score", neighbour.typicalScore + i % 7 * 130}, {"stars", 3 - i % 3}});
    }
  }

  // Relies on Authenticate having set the id, and throws on a connection where it hasn't.
  Json& SignedIn(const Json& session) {
    if (!session.Has("ppid")) throw std::runtime_error("not authenticated");
    return Player(session.GetString("ppid"));
  }

  // Ids that the server doesn't know are skipped. Looking them up with find, not Player, keeps a
  // friend list from adding players.
  std::vector<const Json*> FriendsOf(const Json& player) const {
    std::vector<const Json*> friends;
    for (const std::string& id : player.GetStrings("friends")) {
      if (const auto known = _players.find(id); known != _players.end()) friends.push_back(&known->second);
    }
    return friends;
  }

  Json LastLevels(const Json& player) const {
    Json levels = Json::Array();
    for (const Json* mate : FriendsOf(player)) {
      // Turns the count from 1 back into an index from 0: 64 becomes 63, which is season 3, level
      // 3. A friend without results would give -1 and is put at the very first level instead.
      const int last = std::max(StandingOf(*mate).lastLevel - 1, 0);
      levels.Add(Json::Object({{"ppid", (*mate)["ppid"]},
                               {"season", last / LEVELS_IN_SEASON},
                               {"level", last % LEVELS_IN_SEASON}}));
    }
    return levels;
  }

  // By ppid. FriendsOf and WorldTop hand out pointers into this map.
  std::map<std::string, Json> _players;
  // The time of the change and the season itself, in the order of publishing.
  std::vector<std::pair<int64_t, Json>> _seasons;
};

}  // namespace

void AddGameServer(const Service& service) {
  // A season without a date is news to every client, whatever its clock says.
  static constexpr int64_t ALWAYS_NEW = INT64_MAX;
  const auto server = std::make_shared<GameServer>();
  // Each file in the folder holds one season.
  if (!service.FilesFolder().empty()) {
    const std::string folder = Files::Join(service.FilesFolder(), "seasons");
    for (const std::string& name : Files::List(folder)) {
      server->Publish(Json::Parse(Files::Read(Files::Join(folder, name)).value_or("")), ALWAYS_NEW);
    }
  }

  service.Setting("server.host", "127.0.0.1");
  service.Setting("server.port", service.TcpPort());

  // Each bound handler holds its own share of the server, which keeps it alive after this function
  // returns.
  service.Message("authentication/start", std::bind_front(&GameServer::Authenticate, server));
  service.Message("player/sync", std::bind_front(&GameServer::Sync, server));
  service.Message("friends/get_best_friends_mobile", std::bind_front(&GameServer::BestFriends, server));
  service.Message("statistics/get_top", std::bind_front(&GameServer::WorldTop, server));
  service.Message("statistics/get_friends_top", std::bind_front(&GameServer::FriendsTop, server));
  service.Message("seasons/all", std::bind_front(&GameServer::Seasons, server));

  service.Control("player", [server](const Json& arguments) {
    Json& player = server->Player(arguments.GetString("ppid"));
    // Merged as given, without KeepBest, so a test can also lower a result or set coins. An
    // unknown id makes a new player.
    player.Merge(arguments);
    return player;
  });
  service.Control("season", [server](const Json& arguments) {
    // Given a time, the season goes only to clients whose last sync was earlier; without one it
    // goes out as new.
    server->Publish(arguments["season"], arguments.GetLong("changedAt", ALWAYS_NEW));
    return Json::Object();
  });
}

}  // namespace bw::sandbox
