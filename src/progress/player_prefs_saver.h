#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace bw {

class Json;
struct UserData;
struct UserOptions;

// Keeps the game's records in the key-value store, most of them as scrambled JSON. A record that is absent
// reads as a new one. So does one that can't be decoded, but its text is first moved to "<key>.corrupt",
// where support can still rescue it.
class PlayerPrefsSaver {
 public:
  static constexpr std::string_view USER_DATA_KEY = "UserData";
  static constexpr std::string_view USER_OPTIONS_KEY = "OptionsData";
  static constexpr std::string_view SOCIAL_DATA_KEY = "SocialData";
  static constexpr std::string_view SOCIAL_CONTAINER_KEY = "SocialContainer";
  static constexpr std::string_view VIRAL_DATA_KEY = "ViralData";
  static constexpr std::string_view SALE_DATA_KEY = "SaleData";
  static constexpr std::string_view TOP_PLAYER_DATA = "TopPlayersData";
  static constexpr std::string_view FRIENDS_TOP_DATA = "FriendsTopData";
  static constexpr std::string_view AD_DATA = "AdData";
  static constexpr std::string_view COLLECTION_IMAGES_KEY = "CollectionImages";
  static constexpr std::string_view LAST_SEASONS_UPDATE_KEY = "LastSeasonsUpdate";
  static constexpr std::string_view SEASONS_COUNT_KEY = "SeasonsCount";
  static constexpr std::string_view VERSION_FOR_SEASONS_LOADER_KEY = "VersionForSeasonsLoader";

  // Whether a write goes to the disk now, on the store's own thread, or with the next one that does.
  enum class Flush { Now, Later };

  static int SecretKey();
  // The scrambler with the store's own key. Nothing when the text is not Base64.
  static std::string Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view text);

  // For any record with `std::string ToJsonString() const` and `void ReadFromJson(const Json&)`.
  template <class Record>
  static void WriteRecord(std::string_view key, const Record& record, Flush flush = Flush::Now,
                          int secret = SecretKey()) {
    WriteScrambled(key, record.ToJsonString(), flush, secret);
  }
  template <class Record>
  static Record ReadRecord(std::string_view key, int secret = SecretKey()) {
    Record record;
    if (ReadObject(key, [&](const Json& json) { record.ReadFromJson(json); }, secret)) return record;
    return Record();
  }

  static void WriteScrambled(std::string_view key, std::string text, Flush flush, int secret = SecretKey());
  // Hands the stored JSON object to `read`. False when the key is absent, or when its text was set aside
  // because it is no object or `read` threw.
  static bool ReadObject(std::string_view key, const std::function<void(const Json&)>& read,
                         int secret = SecretKey());

  static bool IsHaveUserData();
  static void WriteUserData(const UserData& data);
  static UserData ReadUserData();
  static void WriteUserOptions(const UserOptions& options);
  static UserOptions ReadUserOptions();

  // None of the writes below flushes.
  static void WriteAdData(int sessions);
  static int ReadAdData();

  static bool GetHasSavedCollections();
  static std::optional<std::vector<std::string>> GetCollectionImages();
  static void WriteCollectionImages(const std::vector<std::string>& names);
  static void ClearCollectionImages();

  // A date written as UTC comes back as UTC; the empty date when there is none.
  static DateTime ReadLastSeasonsUpdate();
  static void WriteLastSeasonsUpdate(DateTime time);
  static void ClearLastSeasonUpdate();

  static bool IsSeasonsCountSaved();
  static int GetSeasonsCount();
  static void WriteSeasonsCount(int count);

  static std::string GetVersionForSeasonsLoader();
  static void SetVersionForSeasonsLoader(std::string version);
};

}  // namespace bw
