#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/picture.h"

namespace bw {

struct LoadedAvatarData {
  // Null when no picture could be had.
  PicturePtr Texture;
  std::string Id;
};

// Fetches people's portraits and hands each to every listener, who picks out the ids that it waits for. A
// portrait that has been cached in the data folder is used for good.
class AvatarLoader : public Component {
 public:
  static bool IsGif(std::string_view url) { return url.ends_with(".gif"); }

  // Answers later, and not at all for an empty address or a GIF. `write` caches what is downloaded.
  void LoadAvatar(std::string avatarUrl, std::string id, bool write);

  Event<const LoadedAvatarData&> OnAvatarLoaded;

 private:
  Routine Load(std::string url, std::string id, bool write);
};

}  // namespace bw
