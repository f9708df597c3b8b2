#include <algorithm>
#include <stdexcept>

#include "app/app_controller.h"
#include "app/log/logger.h"
#include "base/date_time.h"
#include "base/text.h"
#include "drive/driver.h"
#include "engine/services.h"
#include "events/flower/flower_event_data.h"
#include "events/rumble/royal_rumble_data.h"
#include "events/side_levels/side_levels_data.h"
#include "harness/simulation.h"
#include "platform/key_value_store.h"
#include "progress/crypt_helper.h"

namespace bw {
namespace {

constexpr const char* SCRAMBLERS[] = {"store", "events"};
// The live events' records have a scrambler of their own.
constexpr std::string_view EVENT_RECORDS[] = {FlowerEventData::KEYS.dataKey, RoyalRumbleData::KEYS.dataKey,
                                              SideLevelsData::KEYS.dataKey};
constexpr int MOST_LOG_LINES = 100'000;

// An entry doesn't say how it is stored, so each scrambler is tried: what it gives back must be a record or a
// date. Null for a plain entry.
const char* ScramblerOf(const std::string& stored) {
  for (const char* keyName : SCRAMBLERS) {
    const std::string text = CryptHelper::Decrypt(stored, CryptHelper::KeyFromSettings(keyName)).value_or("");
    const auto json = Json::TryParse(text);
    if ((json && json->IsObject()) || DateTime::Parse(text)) return keyName;
  }
  return nullptr;
}

// Scrambled record or date, plain JSON, plain text.
Json Decode(const std::string& stored) {
  if (const char* keyName = ScramblerOf(stored)) {
    const std::string text = CryptHelper::Decrypt(stored, CryptHelper::KeyFromSettings(keyName)).value_or("");
    const auto json = Json::TryParse(text);
    return json && json->IsObject() ? *json : Json(text);
  }
  return Json::TryParse(stored).value_or(stored);
}

// An entry that is there keeps its form; a new one is scrambled as progress is.
const char* ScramblerFor(std::string_view key) {
  if (std::ranges::count(EVENT_RECORDS, key) > 0) return "events";
  const std::string* stored = GetStore().Find(key);
  return stored && !ScramblerOf(*stored) ? nullptr : "store";
}

// store-set KEY JSON. A string is stored as its text, anything else as JSON.
void SetEntry(Simulation& game, const Arguments& arguments, Json& reply) {
  const std::string& key = arguments.Word(0);
  const std::string written = arguments.After(1);
  const auto value = Json::TryParse(written);
  if (!value) throw std::runtime_error(written + " is not JSON");
  const std::string text = value->IsString() ? value->AsString() : value->Dump();
  const char* scrambler = ScramblerFor(key);
  // The game may save what it holds as it quits, and the entry goes over that.
  game.StoreForNextStart(
      key, scrambler ? CryptHelper::Encrypt(text, CryptHelper::KeyFromSettings(scrambler)) : text);
  reply.Set("scrambler", scrambler ? Json(scrambler) : Json());
}

// log N: the diagnostic log, which the game keeps to its newest entries, answers how many it keeps.
void WriteLog(Simulation&, const Arguments& arguments, Json& reply) {
  const int lines = arguments.Int(0);
  if (lines < 0 || lines > MOST_LOG_LINES)
    throw std::runtime_error(Format("log takes 0 to {0} lines", MOST_LOG_LINES));
  if (!AppController::HasInstance()) throw std::runtime_error("The game has not loaded yet");
  for (int line = 1; line <= lines; ++line)
    Logger::Log(Format("Line {0} of {1} written by drive", line, lines));
  reply.Set("kept", Json::Parse(Logger::GetLogString()).GetArray("Log").size());
}

}  // namespace

void AddStoreCommands(Driver& driver) {
  driver.Add("store", [](Simulation&, const Arguments& arguments, Json& reply) {
    const std::string* stored = GetStore().Find(arguments.Rest());
    reply.Set("value", stored ? Decode(*stored) : Json());
  });
  driver.Add("store-set", SetEntry);
  driver.Add("log", WriteLog);
}

}  // namespace bw
