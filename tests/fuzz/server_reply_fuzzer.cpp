/*
 * Treats one input as each kind of server reply in turn: a player's progress, a friend's progress,
 * a rating and a list of seasons. Each reader starts from fresh data of its own, apart from the
 * friends' progress, which is shared between runs. A broken rule ends the run through Require.
 */
#include <cstdlib>

#include "harness/simulation.h"
#include "level_data/download/stored_season.h"
#include "level_data/level_data_error.h"
#include "level_data/seasons_json_parser.h"
#include "progress/sync_helper.h"
#include "progress/user_data.h"
#include "server/messages/authentication_message.h"
#include "server/top/top_players_data.h"

namespace {

using namespace bw;

void Require(bool holds) {
  if (!holds) std::abort();
}

void TryAsSync(std::string_view text) {
  ServerDataModel::SocialPlayerData reply;
  reply.ReadFromJson(text);
  UserData data;
  // A reference into the data, so the checks below see what the merge has done to this level. The
  // reply may raise 500 points and two stars but not lower them, and three stars are the most.
  PlayerData::Level& level = data.Seasons[0].Levels[0] = {.Score = 500, .Stars = 2};
  SyncHelper::ChangeUserProgress(data, reply);
  Require(level.Score >= 500 && level.Stars >= 2 && level.Stars <= 3 && data.Seasons[0].IsOpened);

  // The merged progress must also make a message that is valid JSON.
  AuthenticationMessage message;
  SyncHelper::PrepareMessage(data, message.params);
  Require(Json::TryParse(message.ToJsonString()).has_value());
}

void TryAsRating(const Json& json) {
  TopPlayersData fetched;
  TopPlayersData stored;
  fetched.ReadFromJson(json);
  stored.ReadFromJson(Json::Parse(fetched.ToJsonString()));
  Require(stored.Data.size() == fetched.Data.size());
}

void TryAsSeason(const Json& document) {
  std::string stored;
  try {
    stored = StoredSeason::Write(SeasonsJsonParser::ParseSeason(document));
  } catch (const LevelDataError&) {
    return;
  }
  // Compared as text: reading the stored season and writing it again must give the same string.
  Require(StoredSeason::Write(StoredSeason::Read(stored)) == stored);
}

}  // namespace

// Whatever the server says, no progress is lost, and what is accepted can be stored and read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once, in the first run, before any reader is called, and kept for all later runs.
  static const Simulation engine;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Json json = Json::ParseObjectOrEmpty(text);
  TryAsSync(text);
  ServerDataModel::FriendProgressRoot().ReadFromJson(text);
  TryAsRating(json);
  for (const Json& document : json.GetArray("data")) TryAsSeason(document);
  return 0;
}
