// Whatever the store holds, loading gives a record that the rules can work on and that reads back after a
// save. A text that is turned down is still there afterwards.

#include <cstdint>
#include <cstdlib>

#include "engine/services.h"
#include "harness/simulation.h"
#include "platform/key_value_store.h"
#include "progress/crypt_helper.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

void LoadAndPlay(const std::string& stored) {
  KeyValueStore& store = GetStore();
  store.DeleteAll();
  store.SetString("UserData", stored);
  store.SetString("OptionsData", stored);
  UserDataHolder::LoadOptions();
  PlayerPrefsSaver::ReadUserData();
  if (!store.Has("UserData")) {
    if (store.GetString("UserData.corrupt") != stored) std::abort();
    return;
  }

  UserDataHolder::LoadUserData();
  UserDataHolder::GetOpenedLevel();
  UserDataHolder::FixReceivedBagsCount();
  UserDataHolder::AddPurchase(PurchaseType::GameStarterPack);
  const UserData saved = PlayerPrefsSaver::ReadUserData();
  if (saved.Coins != UserDataHolder::GetCoins() || saved.Seasons != UserDataHolder::Data().Seasons)
    std::abort();
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed: the log and the engine's statics may be gone before it at exit.
  static auto* game = new bw::Simulation({.zoneOffset = bw::TimeSpan::FromHours(3)});
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Random bytes would hardly ever get through the scrambler, so what may be JSON is scrambled first.
  bw::LoadAndPlay(text.starts_with('{') ? bw::CryptHelper::Encrypt(text, bw::PlayerPrefsSaver::SecretKey())
                                        : text);
  game->ClearErrors();
  return 0;
}
