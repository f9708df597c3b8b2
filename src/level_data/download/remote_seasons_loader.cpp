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

// The collection image of each season of this download, by number.
using NewImages = std::map<int, std::string>;

std::string SeasonsFolder() {
  return Files::Join(GetDataFolder(), "data/seasons");
}

int SecretKey() {
  return CryptHelper::KeyFromSettings("seasons");
}

// Kept out of the files: a number below 1 names no season the map can show, and a season without levels would
// hand the map a level that is not there.
void CheckStorable(const Season& season) {
  if (season.number < 1) throw LevelDataError(Format("{0} is no season number", season.number));
  if (season.number > GameConstants::MOST_SEASONS)
    throw LevelDataError(Format("Season {0} is beyond the {1} that the game holds", season.number,
                                GameConstants::MOST_SEASONS));
  if (season.levels.empty()) throw LevelDataError(Format("Season {0} has no levels", season.number));
}

void RecordDownload(const NewImages& newImages) {
  // The map has no gaps: a season beyond a missing one waits in its file.
  int count = BUILT_IN_SEASONS;
  while (count < GameConstants::MOST_SEASONS && RemoteSeasonsLoader::GetIsSeasonSaved(count + 1)) ++count;

  auto images = PlayerPrefsSaver::GetCollectionImages().value_or(LevelLoader::BuiltInCollectionImages());
  const int known = static_cast<int>(images.size());
  images.resize(static_cast<size_t>(count));
  for (int number = 1; number <= count; ++number) {
    std::string& image = images[static_cast<size_t>(number - 1)];
    if (const auto fresh = newImages.find(number); fresh != newImages.end()) {
      image = fresh->second;
      continue;
    }
    // A season stored beyond an earlier gap would otherwise show no picture once the gap is filled.
    if (number <= known) continue;
    if (const auto waiting = RemoteSeasonsLoader::LoadSeason(number)) image = waiting->collection_image;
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
  // A clearing that leaves a file behind is tried again at the next start.
  if (PlayerPrefsSaver::GetVersionForSeasonsLoader() == version || !ClearRemoteSeasons()) return;
  PlayerPrefsSaver::SetVersionForSeasonsLoader(version);
}

bool RemoteSeasonsLoader::ClearRemoteSeasons() {
  PlayerPrefsSaver::ClearLastSeasonUpdate();
  PlayerPrefsSaver::WriteSeasonsCount(BUILT_IN_SEASONS);
  PlayerPrefsSaver::ClearCollectionImages();
  GetStore().Flush();

  // Each entry is tried: one that cannot go must not keep the old seasons behind it in place.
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

// The stored time is taken as UTC, as written: read as the phone's local time it would run ahead east of
// Greenwich, and seasons published within those hours after a download would never be asked for.
int64_t RemoteSeasonsLoader::GetLastUpdateTimeMilliseconds() {
  const std::string builtIn = Trim(GetResources().ReadText("config/SeasonsUpdateDate.txt").value_or(""));
  return std::max(PlayerPrefsSaver::ReadLastSeasonsUpdate(),
                  TimeUtils::TryLegacyParse(builtIn).value_or(DateTime()))
      .ToUnixMilliseconds();
}

void RemoteSeasonsLoader::OnMessageReceived(const std::string& responce) {
  _paceWatch.Stop();
  if (responce.empty() || SocketConnector::IsFailureWord(responce)) return GiveUp();
  const RoutineHandle parsing =
      _socketWorker->StartRoutine(ParseResponce(Json::ParseObjectOrEmpty(responce)));
  // A reply that nothing reads would keep the loading screen waiting for good.
  if (!parsing.IsRunning() && _completeCallback) GiveUp("its reply could not be read");
}

Routine RemoteSeasonsLoader::ParseResponce(Json responce) {
  try {
    ReportProgress(0);
    co_await NextFrame();
    ServerDataModel::BaseResponce envelope;
    envelope.ReadEnvelope(responce);
    if (envelope.IsNormal() && !responce.GetArray("data").empty()) co_await StoreSeasons(&responce["data"]);
  } catch (const std::exception& error) {
    co_return GiveUp(error.what());
  }
  CallOnce(_completeCallback);
}

// One season a frame. All are parsed before any is stored, so that a malformed reply changes nothing. A
// season that comes twice stops the download at the repeat, after the first one has been stored.
Routine RemoteSeasonsLoader::StoreSeasons(const Json* documents) {
  const std::vector<Season> seasons = SeasonsJsonParser::Parse(documents->Items());
  for (const Season& season : seasons) CheckStorable(season);
  const float step = 1.0f / static_cast<float>(documents->Items().size());
  NewImages newImages;
  for (float progress = 0; const Season& season : seasons) {
    if (!newImages.emplace(season.number, season.collection_image).second)
      throw LevelDataError(Format("Season {0} came twice", season.number));
    SaveSeason(season);
    progress += step;
    ReportProgress(progress);
    co_await NextFrame();
  }
  RecordDownload(newImages);
}

void RemoteSeasonsLoader::ReportProgress(float progress) const {
  if (_progressCallback) _progressCallback(progress);
}

void RemoteSeasonsLoader::GiveUp() {
  ReportProgress(1);
  CallOnce(_completeCallback);
}

void RemoteSeasonsLoader::GiveUp(std::string_view fault) {
  Log::Warning(Format("The season download failed: {0}", fault));
  GiveUp();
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
