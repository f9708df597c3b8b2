/*
 * Copies a fixed list of stored entries into one JSON object, under the keys they have in the
 * store. The list also gives each entry's type, which decides how its value is read or that it is
 * not read at all. A key that the store lacks adds nothing to the object.
 */
#include "app/support/prefs_parser.h"

#include "engine/services.h"
#include "platform/key_value_store.h"

namespace bw::PrefsParser {
namespace {

// Int and String choose the getter for the entry; Private means that none is called.
enum class PrefsType { Int, String, Private };
using enum PrefsType;

struct PrefsNote {
  std::string_view key;
  PrefsType type;
};

// A row marked String or Int goes out with its full value, so an entry that holds a token or a key
// belongs under Private.
constexpr PrefsNote PREFS_NOTES[] = {
    {"SideLevelsData", String},
    {"RoyalRumbleData", String},
    {"StartupComplete", Int},
    {"VK", Private},
    {"FlowerEventData", String},
    {"access_token", Private},
    {"expires_in", Int},
    {"tokenRecievedTime", String},
    {"user_id", String},
    {"FB", Private},
    // The OK sign-in keeps its whole session, tokens and secret key included, under this one key.
    {"OK", Private},
    {"UserData", String},
    {"SocialData", Private},
    {"OptionsData", String},
    {"ViralData", String},
    {"SaleData", String},
    {"SocialContainer", String},
    {"AdData", Int},
    {"TopPlayersData", String},
    {"FriendsTopData", String},
    {"VersionForSeasonsLoader", String},
    {"SeasonsCount", Int},
    {"CollectionImages", String},
    {"LastSeasonsUpdate", String},
};

void AddEntryIfPresent(Json& json, const PrefsNote& note) {
  const KeyValueStore& store = GetStore();
  if (!store.Has(note.key)) return;
  if (note.type == Private) {
    // The value is never read, but the key still tells support that the entry exists.
    json.Set(note.key, "[Private Data]");
  } else {
    json.Set(note.key, note.type == Int ? Json(store.GetInt(note.key)) : Json(store.GetString(note.key)));
  }
}

}  // namespace

Json GetAllPrefs() {
  Json prefs = Json::Object();
  for (const PrefsNote& note : PREFS_NOTES) AddEntryIfPresent(prefs, note);
  return prefs;
}

}  // namespace bw::PrefsParser
