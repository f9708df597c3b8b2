#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace bw::MobileEventTracker {

// The event tracker's own table of typed values. It lives in memory, and Flush writes it as one text file,
// enciphered in secure mode. The first use reads that file and belongs to the main thread; after it any
// thread may call.
class CachedPlayerPrefs {
 public:
  using Value = std::variant<std::string, int, int64_t, bool, float>;

  // Makes several calls one step, for as long as it is held.
  [[nodiscard]] static std::unique_lock<std::recursive_mutex> Lock();

  static bool HasKey(const std::string& key) { return GetString(key).has_value(); }
  static void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  static void SetInt(const std::string& key, int value) { Set(key, value); }
  static void SetLong(const std::string& key, int64_t value) { Set(key, value); }
  static void SetFloat(const std::string& key, float value) { Set(key, value); }
  static void SetBool(const std::string& key, bool value) { Set(key, value); }

  // A default is also stored when the key is absent.
  static std::optional<std::string> GetString(const std::string& key,
                                              std::optional<std::string> defaultValue = {});
  static int GetInt(const std::string& key, std::optional<int> defaultValue = {});
  static int64_t GetLong(const std::string& key, std::optional<int64_t> defaultValue = {});
  static float GetFloat(const std::string& key, std::optional<float> defaultValue = {});
  static bool GetBool(const std::string& key, std::optional<bool> defaultValue = {});

  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Flush();
  static void EnableEncryption(bool enabled);
  static bool WasReadPlayerPrefsFileEncrypted();

 private:
  static void Set(const std::string& key, Value value);
};

}  // namespace bw::MobileEventTracker
