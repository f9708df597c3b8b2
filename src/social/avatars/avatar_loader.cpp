#include "social/avatars/avatar_loader.h"

#include <algorithm>

#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/network.h"
#include "server/hub/social_worker.h"

namespace bw {
namespace {

constexpr int TIMEOUT_SECONDS = 15;

// Ids come from the network, and only a plain one may become part of a path. Empty for any other.
std::string CachePath(const std::string& id) {
  constexpr std::string_view PLAIN = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
  if (id.empty() || id.find_first_not_of(PLAIN) != id.npos) return {};
  const SocialNetworkType network = AppController::GetInstance().SocialWorker->GetCurrentType();
  return Files::Join(GetDataFolder(), Format("avatars/{0}{1}.png", NameOf(network), id));
}

PicturePtr ReadCached(const std::string& path) {
  const auto bytes = Files::Read(path);
  return bytes ? GetDisplay().DecodePicture(*bytes) : nullptr;
}

void WriteCached(const std::string& path, const Picture& picture) {
  std::string error;
  if (!Files::Write(path, GetDisplay().EncodePng(picture), &error))
    Log::Warning("Cannot cache a portrait: " + error);
}

}  // namespace

void AvatarLoader::LoadAvatar(std::string avatarUrl, std::string id, bool write) {
  if (avatarUrl.empty() || IsGif(avatarUrl)) return;
  StartRoutine(Load(std::move(avatarUrl), std::move(id), write));
}

Routine AvatarLoader::Load(std::string url, std::string id, bool write) {
  co_await EndOfFrame();
  const std::string path = CachePath(id);
  // A cache file that cannot be read, or written, costs only the cache: the picture is still fetched and
  // shown.
  PicturePtr picture = ReadCached(path);
  if (!picture && GetNetwork().IsReachable()) {
    // The network layer refuses anything but http and https.
    const HttpHandle download = GetNetwork().Send(HttpRequest::Get(url));
    int waits = 0;
    for (; waits < TIMEOUT_SECONDS && !download->done; ++waits) co_await Seconds(1);
    if (waits < TIMEOUT_SECONDS && download->Succeeded())
      picture = GetDisplay().DecodePicture(download->body);
    if (picture && write && !path.empty()) WriteCached(path, *picture);
  }
  OnAvatarLoaded.Raise({picture, id});
}

}  // namespace bw
