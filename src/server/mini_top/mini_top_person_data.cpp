/*
 * Fills ranking entries from a friend's progress, from another entry or from a fixed table of
 * dummies.
 */
#include "server/mini_top/mini_top_person_data.h"

#include "app/text/lang_manager.h"
#include "server/hub/social_data.h"

namespace bw {
namespace {

struct Dummy {
  LangElement name;
  int score;
  const char* sprite;
};
constexpr Dummy DUMMIES[] = {{LangElement::bot_name1, 3000, "den"},
                             {LangElement::bot_name3, 3000, "Ava_1"},
                             {LangElement::bot_name2, 6000, "Ava_2"}};

}  // namespace

// Indexes other than 1 and 2 fall back to row 0. With one friend, slot 2 becomes the dummy with
// 6000 points. The id stays as it was, empty in a new entry, so no loaded avatar is matched to it.
void MiniTopPersonData::MakeDummy(int index) {
  const Dummy& dummy = DUMMIES[index == 1 || index == 2 ? index : 0];
  Name = LangManager::GetText(dummy.name);
  Score = dummy.score;
  SpriteName = dummy.sprite;
}

std::vector<std::string_view> MiniTopPersonData::DummySprites() {
  std::vector<std::string_view> sprites;
  for (const Dummy& dummy : DUMMIES) sprites.emplace_back(dummy.sprite);
  return sprites;
}

void MiniTopPersonData::InitWithFriendProgress(const FriendProgress& progress) {
  Name = progress.profile.FirstName;
  Score = progress.Score;
  PictureUrl = progress.profile.PictureUrl;
  Id = progress.profile.Uid;
}

void MiniTopPersonData::Copy(const MiniTopPersonData& input, bool playerProfile) {
  *this = input;
  // Set after the assignment, which also copies the input's own flag.
  isPlayer = playerProfile;
}

}  // namespace bw
