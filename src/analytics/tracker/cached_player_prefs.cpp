/*
 * Keeps the tracker's values in a table in memory behind one recursive mutex. The first use of the
 * state reads the table from the plain or the enciphered file; getters and setters then work on
 * memory alone. Flush writes the table in the form that EnableEncryption chose and removes the
 * file of the other form.
 */
#include "analytics/tracker/cached_player_prefs.h"

#include "analytics/tracker/prefs_text.h"
#include "base/cipher.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"

namespace bw::MobileEventTracker {
namespace {

// Cuts or pads to four characters: "abcdef" gives "abcd" and "ab" gives "ab00". Two halves make
// the eight bytes that a DES key needs.
std::string KeyHalf(std::string text) {
  text.resize(4, '0');
  return text;
}

struct Prefs {
  Prefs() {
    if (Read()) return;
    Log::Warning("The event tracker's file is damaged; starting with an empty one");
    Discard(secureFileName);
    Discard(fileName);
    UserDataHolder::Session().playerPrefsFailure = true;
  }

  // A file that can't be deleted is emptied, so that the next start doesn't trip over it again.
  static void Discard(const std::string& path) {
    if (Files::Exists(path) && !Files::Remove(path) && !Files::Write(path, ""))
      Log::Warning("The event tracker can't clear " + path);
  }

  bool Read() {
    // When both files exist, the enciphered one is read.
    wasEncrypted = Files::Exists(secureFileName);
    // No file at all is a first start with an empty table, not damage.
    if (!wasEncrypted && !Files::Exists(fileName)) return true;
    const auto text = Files::Read(wasEncrypted ? secureFileName : fileName);
    auto read = text ? PrefsText::Deserialize(wasEncrypted ? Decrypt(*text) : *text) : std::nullopt;
    if (read) table = std::move(*read);
    return read.has_value();
  }

  // Files in the field have the key as their initialisation vector too.
  std::string Encrypt(std::string_view text) const {
    return text.empty() ? "" : Cipher::ToBase64(Cipher::EncryptDes(text, key, key));
  }
  std::string Decrypt(std::string_view text) const {
    return Cipher::DecryptDes(Cipher::FromBase64(text).value_or(""), key, key).value_or("");
  }

  // Members are initialised before the constructor's body runs, so Read can already use the paths
  // and the key.
  const std::string fileName = Files::Join(GetDataFolder(), "PlayerPrefs.txt");
  const std::string secureFileName = Files::Join(GetDataFolder(), "AdvancedPlayerPrefs.txt");
  // Half of the key depends on the device, so a file enciphered under an ID with other first
  // characters can't be read here.
  const std::string key =
      KeyHalf(GetSettings().GetString("tracker.keyPrefix")) + KeyHalf(GetDevice().DeviceId());
  // Recursive, because a caller that holds Lock goes on to call methods that lock again.
  std::recursive_mutex mutex;
  PrefsText::Table table;
  bool hashTableChanged = false;
  bool wasEncrypted = false;
  bool securityModeEnabled = false;
};

Prefs& State() {
  return GameLocal<Prefs>();
}

template <class T>
std::optional<std::string> TextOf(const std::string& key, const std::optional<T>& defaultValue) {
  const auto lock = CachedPlayerPrefs::Lock();
  // try_emplace leaves a present value alone and tells whether it inserted, so the table counts as
  // changed only when the default was really stored.
  if (defaultValue && State().table.try_emplace(key, *defaultValue).second) State().hashTableChanged = true;
  const auto found = State().table.find(key);
  if (found == State().table.end()) return std::nullopt;
  return PrefsText::TextOf(found->second);
}

}  // namespace

std::unique_lock<std::recursive_mutex> CachedPlayerPrefs::Lock() {
  return std::unique_lock(State().mutex);
}

void CachedPlayerPrefs::Set(const std::string& key, Value value) {
  const auto lock = Lock();
  State().table[key] = std::move(value);
  State().hashTableChanged = true;
}

std::optional<std::string> CachedPlayerPrefs::GetString(const std::string& key,
                                                        std::optional<std::string> defaultValue) {
  return TextOf(key, defaultValue);
}

int CachedPlayerPrefs::GetInt(const std::string& key, std::optional<int> defaultValue) {
  // An absent key and a text that is not a number both give 0. Values are read through their text,
  // so the string "12" can be read as the number 12.
  return ParseInt(TextOf(key, defaultValue).value_or("")).value_or(0);
}

int64_t CachedPlayerPrefs::GetLong(const std::string& key, std::optional<int64_t> defaultValue) {
  return ParseLong(TextOf(key, defaultValue).value_or("")).value_or(0);
}

float CachedPlayerPrefs::GetFloat(const std::string& key, std::optional<float> defaultValue) {
  return ParseFloat(TextOf(key, defaultValue).value_or("")).value_or(0);
}

bool CachedPlayerPrefs::GetBool(const std::string& key, std::optional<bool> defaultValue) {
  return ParseBool(TextOf(key, defaultValue).value_or("")).value_or(false);
}

void CachedPlayerPrefs::DeleteKey(const std::string& key) {
  const auto lock = Lock();
  if (State().table.erase(key) > 0) State().hashTableChanged = true;
}

void CachedPlayerPrefs::DeleteAll() {
  const auto lock = Lock();
  State().table.clear();
  State().hashTableChanged = true;
}

void CachedPlayerPrefs::Flush() {
  const auto lock = Lock();
  const Prefs& prefs = State();
  if (!prefs.hashTableChanged) return;
  const bool secure = prefs.securityModeEnabled;
  const std::string text = PrefsText::Serialize(prefs.table);
  // The other form goes only after a successful write, so a failed one leaves it in place. It has
  // to go, since Read prefers the enciphered file and would pick an outdated one over a newer
  // plain one.
  if (!Files::Write(secure ? prefs.secureFileName : prefs.fileName, secure ? prefs.Encrypt(text) : text))
    return Log::Warning("PlayerPrefs::Flush() opening file for writing failed: " + prefs.fileName);
  Files::Remove(secure ? prefs.fileName : prefs.secureFileName);
}

void CachedPlayerPrefs::EnableEncryption(bool enabled) {
  const auto lock = Lock();
  // Touches no file by itself; the choice takes effect when Flush next writes.
  State().securityModeEnabled = enabled;
}

bool CachedPlayerPrefs::WasReadPlayerPrefsFileEncrypted() {
  // Tells which form was found at the start, whatever has been written since.
  return State().wasEncrypted;
}

}  // namespace bw::MobileEventTracker
