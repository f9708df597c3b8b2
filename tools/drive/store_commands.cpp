#include "base/date_time.h"
#include "drive/driver.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "progress/crypt_helper.h"

namespace bw {
namespace {

// An entry doesn't say how it is stored, so each form is tried: scrambled record or date, plain JSON, plain
// text.
Json Decode(const std::string& stored) {
  for (const char* keyName : {"store", "events"}) {
    const std::string text = CryptHelper::Decrypt(stored, CryptHelper::KeyFromSettings(keyName)).value_or("");
    if (const auto json = Json::TryParse(text); json && json->IsObject()) return *json;
    if (DateTime::Parse(text)) return text;
  }
  return Json::TryParse(stored).value_or(stored);
}

}  // namespace

void AddStoreCommands(Driver& driver) {
  driver.Add("store", [](Simulation&, const Arguments& arguments, Json& reply) {
    const std::string* stored = GetStore().Find(arguments.Rest());
    reply.Set("value", stored ? Decode(*stored) : Json());
  });
}

}  // namespace bw
