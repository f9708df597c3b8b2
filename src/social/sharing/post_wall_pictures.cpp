/*
 * Works out which picture goes with a wall post. The common posts pass through Choose, which gives
 * a group photo on VK and a hosted address elsewhere. Collection items are looked up in a JSON
 * table, and the row found is completed in place before it is returned.
 */
#include "social/sharing/post_wall_pictures.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "platform/settings.h"

namespace bw {
namespace {

constexpr std::string_view PATH = "config/item_post_images.json";

// These, like the table's addresses, lie on the content host.
constexpr std::string_view LEVEL_COMPETE_PATTERN = "/storage/social{0}LevUp{1}.jpg";
constexpr std::string_view CHAMPION_PATTERN = "/storage/social{0}Camp.jpg";
constexpr std::string_view COINS_PRIZE_PATTERN = "/storage/social{0}BagOpen2.png";
constexpr std::string_view COLLECTION_PATTERN_OK = "/storage/social/media/{0}.jpg";

// In these, as in the table's photos, {0} is the group.
constexpr std::string_view LEVEL_COMPLETE_VK = "photo-{0}_1";
constexpr std::string_view CHAMPION_VK = "photo-{0}_2";
constexpr std::string_view COINS_PRIZE_VK = "photo-{0}_3";

// A leading slash marks a path on the content host; anything else is returned as it is. Slashes
// are trimmed from the setting so that the joined address doesn't get two in a row.
std::string Hosted(const std::string& path) {
  return path.starts_with('/') ? Trim(GetSettings().GetString("content.url"), "/") + path : path;
}

std::string GroupPhoto(std::string_view pattern) {
  return Format(pattern, GetSettings().GetString("social.vk.groupId"));
}

std::string Choose(SocialNetworkType type, std::string_view photo, std::string_view pattern) {
  if (type == SocialNetworkType::VK) return GroupPhoto(photo);
  const bool isRussian = LangManager::CurrentLanguage() == LangType::RU;
  // {0} brings its own slashes and {1} is a suffix. LEVEL_COMPETE_PATTERN becomes
  // "/storage/social/LevUp_old.jpg" in Russian and "/storage/social/en/LevUp.jpg" in other
  // languages.
  return Hosted(isRussian ? Format(pattern, "/", "_old") : Format(pattern, "/en/", ""));
}

}  // namespace

void PostPictureData::ReadFromJson(const Json& json) {
  vk = json.GetString("vk");
  url = json.GetString("url");
  url_en = json.GetString("url_en");
  url_ja = json.GetString("url_ja");
  url_cn = json.GetString("url_cn");
  // Without the key the field keeps its value, empty in a new struct, and GetCollectionItemPicture
  // takes that as the sign to build a default.
  if (json.Has("ok")) ok = json.GetString("ok");
}

std::string PostPictureData::ToString() const {
  return Format("vk: {0},\n url: {1},\n en: {2},\n cn: {3},\n ja: {4},\n ok: {5}", vk, url, url_en, url_cn,
                url_ja, ok);
}

std::string PostPictureData::GetLocalizedFacebookPicture() const {
  // Every language but English gets the general picture.
  return LangManager::CurrentLanguage() == LangType::EN ? url_en : url;
}

std::string PostWallPictures::GetLevelCompleteCommonPicture(SocialNetworkType type) {
  return Choose(type, LEVEL_COMPLETE_VK, LEVEL_COMPETE_PATTERN);
}

std::string PostWallPictures::GetChampionPicture(SocialNetworkType type) {
  return Choose(type, CHAMPION_VK, CHAMPION_PATTERN);
}

std::string PostWallPictures::GetCoinsPrizePicture(SocialNetworkType type) {
  return Choose(type, COINS_PRIZE_VK, COINS_PRIZE_PATTERN);
}

PostPictureData PostWallPictures::GetCollectionItemPicture(int season) {
  const std::string& name = AppController::GetInstance().GetItemStorageName(season);
  for (const Json& row : GetResources().GetJson(PATH).GetArray("images")) {
    if (row.GetString("name") != name) continue;
    PostPictureData data;
    data.ReadFromJson(row);
    // Must precede the loop below, since this default is a path that still needs the host. Season
    // 0 gives "/storage/social/media/1.jpg", as the files count from 1.
    if (data.ok.empty()) data.ok = Format(COLLECTION_PATTERN_OK, season + 1);
    data.vk = GroupPhoto(data.vk);
    for (std::string* address : {&data.url, &data.url_en, &data.url_ja, &data.url_cn, &data.ok})
      *address = Hosted(*address);
    return data;
  }
  // An unknown item is only logged, so callers have to cope with empty fields.
  Log::Error(Format("cannot find picture for season: {0}", season));
  return {};
}

}  // namespace bw
