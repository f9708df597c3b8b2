#include "progress/player_prefs_saver.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "progress/crypt_helper.h"
#include "progress/game_constants.h"
#include "progress/season_texts.h"
#include "progress/user_data.h"
#include "progress/user_options.h"

namespace bw {
namespace {

// What one save of the progress record leaves to the next. The record's text, a quarter of a megabyte, would
// otherwise take fresh memory from the system at every save, which costs more than writing it does.
struct RecordSaves {
  SeasonTexts seasons;
  std::string room;
};

// The parser's own message quotes the text, which may hold a token, so it stays out of the log.
Json DecodeObject(const std::string& stored, int secret) {
  const auto text = CryptHelper::Decrypt(stored, secret);
  if (!text) throw JsonError("not Base64");
  auto json = Json::TryParse(*text);
  if (!json || !json->IsObject()) throw JsonError("not a JSON object");
  return std::move(*json);
}

// An earlier bad text may be the one with the progress in it, so it is never overwritten.
void SetAside(std::string_view key, std::string_view reason) {
  KeyValueStore& store = GetStore();
  std::string spareKey = Format("{0}.corrupt", key);
  for (int number = 2; store.Has(spareKey); ++number) spareKey = Format("{0}.corrupt{1}", key, number);
  store.SetString(spareKey, store.GetString(key));
  store.Delete(key);
  store.Flush();
  Log::Error(
      Format("The stored \"{0}\" can't be read ({1}); its text is kept as \"{2}\"", key, reason, spareKey));
}

}  // namespace

int PlayerPrefsSaver::SecretKey() {
  return CryptHelper::KeyFromSettings("store");
}

std::string PlayerPrefsSaver::Encrypt(std::string_view text) {
  return CryptHelper::Encrypt(text, SecretKey());
}

std::optional<std::string> PlayerPrefsSaver::Decrypt(std::string_view text) {
  return CryptHelper::Decrypt(text, SecretKey());
}

void PlayerPrefsSaver::WriteScrambled(std::string_view key, std::string text, Flush flush, int secret) {
  GetStore().SetString(key, CryptHelper::EncryptInPlace(text, secret));
  // The store holds the text until it is written; the disk is the store's thread's to wait for.
  if (flush == Flush::Now) GetStore().FlushSoon();
}

bool PlayerPrefsSaver::ReadObject(std::string_view key, const std::function<void(const Json&)>& read,
                                  int secret) {
  const std::string* stored = GetStore().Find(key);
  if (!stored) return false;
  try {
    read(DecodeObject(*stored, secret));
    return true;
  } catch (const std::exception& error) {
    SetAside(key, error.what());
    return false;
  }
}

bool PlayerPrefsSaver::IsHaveUserData() {
  return GetStore().Has(USER_DATA_KEY);
}

void PlayerPrefsSaver::WriteUserData(const UserData& data) {
  RecordSaves& saves = GameLocal<RecordSaves>();
  std::string text = data.ToJsonString(&saves.seasons, std::move(saves.room));
  GetStore().SetString(USER_DATA_KEY, CryptHelper::EncryptInPlace(text, SecretKey()));
  saves.room = std::move(text);
  GetStore().FlushSoon();
}

UserData PlayerPrefsSaver::ReadUserData() {
  return ReadRecord<UserData>(USER_DATA_KEY);
}

void PlayerPrefsSaver::WriteUserOptions(const UserOptions& options) {
  WriteRecord(USER_OPTIONS_KEY, options);
}

UserOptions PlayerPrefsSaver::ReadUserOptions() {
  return ReadRecord<UserOptions>(USER_OPTIONS_KEY);
}

void PlayerPrefsSaver::WriteAdData(int sessions) {
  GetStore().SetInt(AD_DATA, sessions);
}

int PlayerPrefsSaver::ReadAdData() {
  return GetStore().GetInt(AD_DATA);
}

bool PlayerPrefsSaver::GetHasSavedCollections() {
  return GetStore().Has(COLLECTION_IMAGES_KEY);
}

std::optional<std::vector<std::string>> PlayerPrefsSaver::GetCollectionImages() {
  std::vector<std::string> names;
  const auto read = [&](const Json& json) {
    for (const Json& name : json.GetArray("collection")) {
      if (names.size() == static_cast<size_t>(GameConstants::MOST_SEASONS)) break;
      names.push_back(name.AsString());
    }
  };
  if (!ReadObject(COLLECTION_IMAGES_KEY, read)) return std::nullopt;
  return names;
}

void PlayerPrefsSaver::WriteCollectionImages(const std::vector<std::string>& names) {
  WriteScrambled(COLLECTION_IMAGES_KEY, Json::Object({{"collection", Json::ArrayOf(names)}}).Dump(),
                 Flush::Later);
}

void PlayerPrefsSaver::ClearCollectionImages() {
  GetStore().Delete(COLLECTION_IMAGES_KEY);
}

DateTime PlayerPrefsSaver::ReadLastSeasonsUpdate() {
  const auto text = Decrypt(GetStore().GetString(LAST_SEASONS_UPDATE_KEY));
  return DateTime::Parse(text.value_or("")).value_or(DateTime());
}

void PlayerPrefsSaver::WriteLastSeasonsUpdate(DateTime time) {
  WriteScrambled(LAST_SEASONS_UPDATE_KEY, time.ToString("o"), Flush::Later);
}

void PlayerPrefsSaver::ClearLastSeasonUpdate() {
  GetStore().Delete(LAST_SEASONS_UPDATE_KEY);
}

bool PlayerPrefsSaver::IsSeasonsCountSaved() {
  return GetStore().Has(SEASONS_COUNT_KEY);
}

int PlayerPrefsSaver::GetSeasonsCount() {
  // Asked for often, so a damaged count is cut back without a word; every record sized by it would
  // otherwise cost memory and time at every start.
  return std::min(GetStore().GetInt(SEASONS_COUNT_KEY), GameConstants::MOST_SEASONS);
}

void PlayerPrefsSaver::WriteSeasonsCount(int count) {
  GetStore().SetInt(SEASONS_COUNT_KEY, count);
}

std::string PlayerPrefsSaver::GetVersionForSeasonsLoader() {
  return GetStore().GetString(VERSION_FOR_SEASONS_LOADER_KEY);
}

void PlayerPrefsSaver::SetVersionForSeasonsLoader(std::string version) {
  GetStore().SetString(VERSION_FOR_SEASONS_LOADER_KEY, std::move(version));
}

}  // namespace bw
