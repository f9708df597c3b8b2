#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

struct FriendProgress;

// One entry of a level's small ranking.
struct MiniTopPersonData {
  // One of the farm's own characters, who stand in for missing friends. The player starts out as number 0.
  void MakeDummy(int index);
  // The pictures of those characters.
  static std::vector<std::string_view> DummySprites();
  void InitWithFriendProgress(const FriendProgress& progress);
  void Copy(const MiniTopPersonData& input, bool playerProfile);

  std::string Name;
  int Score = 0;
  std::string PictureUrl;
  // The built-in avatar that shows when there is no address.
  std::string SpriteName;
  std::string Id;
  bool isPlayer = false;
};

}  // namespace bw
