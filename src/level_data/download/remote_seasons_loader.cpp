#include "level_data/download/remote_seasons_loader.h"

#include <algorithm>
#include <map>

#include "app/time/time_utils.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "level_data/download/stored_season.h"
#include "level_data/level_data_error.h"
#include "level_data/level_loader.h"
#include "level_data/seasons_json_parser.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "progress/crypt_helper.h"
#include "progress/player_prefs_saver.h"
#include "server/connection/socket_worker.h"
#include "server/messages/server_data_model.h"

namespace bw {
namespace {

constexpr int BUILT_IN_SEASONS = GameConstants::MAX_SEASON_COUNT;

// By number.
using Seasons = std::map<int, Season>;

std::string SeasonsFolder() {
  return Files::Join(GetDataFolder(), "data/seasons");
}

int SecretKey() {
  return CryptHelper::KeyFromSettings("seasons");
}

void AddParsed(Seasons& seasons, const Json& document) {
  Season season = SeasonsJsonParser::ParseSeason(document);
  const int number = season.number;
  if (number < 1) throw LevelDataError(Format("{0} is no season number", number));
  if (season.levels.empty()) throw LevelDataError(Format("Season {0} has no levels", number));
  if (!seasons.emplace(number, std::move(season)).second)
    throw LevelDataError(Format("Season {0} came twice", number));
}

void RecordDownload(const Seasons& seasons) {
  // The map has no gaps: a season beyond a missing one waits in its file.
  int count = BUILT_IN_SEASONS;
  while (RemoteSeasonsLoader::GetIsSeasonSaved(count + 1)) ++count;

  auto images = PlayerPrefsSaver::GetCollectionImages().value_or(LevelLoader::BuiltInCollectionImages());
  const int known = static_cast<int>(images.size());
  images.resize(static_cast<size_t>(count));
  for (int number = 1; number <= count; ++number) {
    std::string& image = images[static_cast<size_t>(number - 1)];
    if (const auto fresh = seasons.find(number); fresh != seasons.end()) {
      image = fresh->second.collection_image;
    } else if (const auto waiting = number > known ? RemoteSeasonsLoader::LoadSeason(number) : std::nullopt) {
      image = waiting->collection_image;
    }
  }

  PlayerPrefsSaver::WriteCollectionImages(images);
  PlayerPrefsSaver::WriteSeasonsCount(count);
  PlayerPrefsSaver::WriteLastSeasonsUpdate(GetClock().UtcNow());
  GetStore().Flush();
}

}  // namespace

RemoteSeasonsLoader::RemoteSeasonsLoader(SocketWorker& socketWorker) : _socketWorker(&socketWorker) {
  Files::MakeFolders(SeasonsFolder());
  const std::string version = GetSettings().GetString("application.version");
  if (PlayerPrefsSaver::GetVersionForSeasonsLoader() == version || !ClearRemoteSeasons()) return;
  PlayerPrefsSaver::SetVersionForSeasonsLoader(version);
}

bool RemoteSeasonsLoader::ClearRemoteSeasons() {
  PlayerPrefsSaver::ClearLastSeasonUpdate();
  PlayerPrefsSaver::WriteSeasonsCount(BUILT_IN_SEASONS);
  PlayerPrefsSaver::ClearCollectionImages();
  GetStore().Flush();

  bool isCleared = true;
  for (const std::string& name : Files::List(SeasonsFolder())) {
    const std::string path = Files::Join(SeasonsFolder(), name);
    // A folder with something in it is not the game's to delete.
    if (Files::List(path).empty() && Files::Remove(path)) continue;
    Log::Warning("Cannot delete the stored season " + name);
    isCleared = isCleared && Files::IsFolder(path);
  }
  return isCleared;
}

void RemoteSeasonsLoader::LoadSeasonsFromServer(std::function<void(float)> progressCallback,
                                                Action completeCallback) {
  _progressCallback = std::move(progressCallback);
  _completeCallback = std::move(completeCallback);
  if (!GetNetwork().IsReachable()) return GiveUp();

  _paceWatch = _socketWorker->StartRoutine(WatchPace(_socketWorker));
  _socketWorker->GetRemoteSeasons(GetLastUpdateTimeMilliseconds(),
                                  [self = Ref(this)](const std::string& reply) {
                                    if (self) self->OnMessageReceived(reply);
                                  });
}

Routine RemoteSeasonsLoader::WatchPace(Ref<SocketWorker> server) {
  size_t due = 0;
  while (server->Connector->BytesReceived() >= due) {
    due = server->Connector->BytesReceived() + PACE_BYTES;
    co_await Seconds(PACE_SECONDS);
  }
  server->CloseConnection();
}

int64_t RemoteSeasonsLoader::GetLastUpdateTimeMilliseconds() {
  const std::string builtIn = Trim(GetResources().ReadText("config/SeasonsUpdateDate.txt").value_or(""));
  return std::max(PlayerPrefsSaver::ReadLastSeasonsUpdate(),
                  TimeUtils::TryLegacyParse(builtIn).value_or(DateTime()))
      .ToUnixMilliseconds();
}

void RemoteSeasonsLoader::OnMessageReceived(const std::string& responce) {
  _paceWatch.Stop();
  if (responce.empty() || SocketConnector::IsFailureWord(responce)) return GiveUp();
  _socketWorker->StartRoutine(ParseResponce(Json::ParseObjectOrEmpty(responce)));
}

Routine RemoteSeasonsLoader::ParseResponce(Json responce) {
  ReportProgress(0);
  co_await NextFrame();
  ServerDataModel::BaseResponce envelope;
  envelope.ReadEnvelope(responce);
  try {
    if (envelope.IsNormal() && !responce.GetArray("data").empty()) co_await StoreSeasons(&responce["data"]);
  } catch (const std::exception& error) {
    Log::Warning(Format("The season download failed: {0}", error.what()));
    ReportProgress(1);
  }
  CallOnce(_completeCallback);
}

// One season a frame. All are parsed before any is stored, so that a malformed reply changes nothing.
Routine RemoteSeasonsLoader::StoreSeasons(const Json* documents) {
  Seasons seasons;
  for (const Json& document : documents->Items()) {
    AddParsed(seasons, document);
    co_await NextFrame();
  }
  for (float stored = 0; const auto& [number, season] : seasons) {
    SaveSeason(season);
    ReportProgress(++stored / static_cast<float>(seasons.size()));
    co_await NextFrame();
  }
  RecordDownload(seasons);
}

void RemoteSeasonsLoader::ReportProgress(float progress) const {
  if (_progressCallback) _progressCallback(progress);
}

void RemoteSeasonsLoader::GiveUp() {
  ReportProgress(1);
  CallOnce(_completeCallback);
}

std::string RemoteSeasonsLoader::GetCompleteSeasonPath(int number) {
  return Files::Join(SeasonsFolder(), ToText(number));
}

bool RemoteSeasonsLoader::GetIsSeasonSaved(int number) {
  const std::string path = GetCompleteSeasonPath(number);
  return Files::Exists(path) && !Files::IsFolder(path);
}

void RemoteSeasonsLoader::SaveSeason(const Season& season) {
  const std::string text = CryptHelper::Encrypt(StoredSeason::Write(season), SecretKey());
  if (std::string error; !Files::Write(GetCompleteSeasonPath(season.number), text, &error)) {
    throw std::runtime_error(Format("Cannot store season {0}: {1}", season.number, error));
  }
}

std::optional<Season> RemoteSeasonsLoader::LoadSeason(int number) {
  if (!GetIsSeasonSaved(number)) return std::nullopt;
  try {
    const std::string scrambled = Files::Read(GetCompleteSeasonPath(number)).value_or("");
    Season season = StoredSeason::Read(CryptHelper::Decrypt(scrambled, SecretKey()).value_or(""));
    if (season.number != number || season.levels.empty())
      throw LevelDataError("It does not hold that season");
    return season;
  } catch (const std::exception& error) {
    Log::Warning(Format("The stored season {0} is damaged: {1}", number, error.what()));
    PlayerPrefsSaver::ClearLastSeasonUpdate();
    return std::nullopt;
  }
}

}  // namespace bw
