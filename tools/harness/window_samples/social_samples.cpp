/*
 * Registers the sign-in, invitation, champion and rating windows with made-up people. Their states
 * are set directly on the window once it is shown, through its own methods, so a sample does not
 * go through a sign-in to reach them. Some windows also get a sample with an empty list or null
 * pointers, for the look without data.
 */
#include "harness/window_samples.h"

#include "base/text.h"
#include "server/top/top_players_window.h"
#include "social/games/google_play_games_window.h"
#include "social/invites/invite_window.h"
#include "social/invites/vk_invite_window.h"
#include "social/sharing/champion_window.h"
#include "social/sign_in/auth_fail_window.h"
#include "social/sign_in/auth_sucess_window.h"
#include "social/sign_in/auth_window.h"

namespace bw {
namespace {

// Eleven friends with Latin and Cyrillic names of different lengths, to try both the letters and
// the width of the text.
std::vector<SocialProfile> SampleFriends() {
  std::vector<SocialProfile> friends;
  for (const char* name :
       {"Hazel Thornbury", "Олег Садовников", "Maximiliana-Rose Oakes", "Tom Barley", "Clara Finch",
        "Анна Вишнёва", "Felix Rowan", "Mabel Fern", "Noah Birch", "Sophie Wren", "Henry Moss"}) {
    // Each name must hold a space, since the second part is read below. A hyphen does not split,
    // so a double first name stays whole.
    const std::vector<std::string> names = Split(name, ' ');
    // The size is read before the push, so the ids run from 1 to 11.
    friends.push_back(
        {.Uid = ToText(friends.size() + 1), .Name = name, .FirstName = names[0], .LastName = names[1]});
  }
  return friends;
}

void AddSignInSamples(WindowSamples& samples) {
  using enum SocialNetworkType;
  samples.Add<AuthWindow>(WindowType::Auth,
                          [](auto& window) { window.Init(nullptr, AuthWindowDocking::AppStart, [] {}); });
  // This sample and the next call no Init; they only switch an indication on in the window as it
  // was shown.
  samples.Add<AuthWindow>(WindowType::Auth, [](auto& window) { window.ShowAttemptIndication(true, VK); });
  samples.Add<AuthWindow>(WindowType::Auth, [](auto& window) { window.ShowSuccessIndication(OK); });
  samples.Add<AuthFailWindow>(WindowType::AuthFail,
                              [](auto& window) { window.Init(Facebook, nullptr, nullptr); });
  // Each turn adds a sample to two kinds. Sample 0 is the first-time sign-in and a games window
  // given false, and sample 1 is the reverse of both.
  for (const bool isFirstTime : {true, false}) {
    samples.Add<AuthSucessWindow>(WindowType::AuthSuccess,
                                  [=](auto& window) { window.Init(isFirstTime, nullptr); });
    samples.Add<GooglePlayGamesWindow>(WindowType::GooglePlayGamesLogin,
                                       [=](auto& window) { window.UpdateAchievementsButton(!isFirstTime); });
  }
}

void AddFriendsSamples(WindowSamples& samples) {
  samples.Add<InviteWindow>(WindowType::InviteFriends,
                            [](auto& window) { window.ShowFriends(SampleFriends()); });
  samples.Add<InviteWindow>(WindowType::InviteFriends,
                            [](auto& window) { window.Init(nullptr, InviteWindowMode::Request); });
  samples.Add<VkInviteWindow>(WindowType::VkInvite,
                              [](auto& window) { window.ShowFriends(SampleFriends()); });
  // An empty list, for the look with nobody to invite.
  samples.Add<VkInviteWindow>(WindowType::VkInvite, [](auto& window) { window.ShowFriends({}); });
  samples.Add<ChampionWindow>(WindowType::Champion, [](auto& window) {
    MiniTopPersonData player;
    player.MakeDummy(0);
    // Set after MakeDummy, so that this score stands whatever MakeDummy fills in.
    player.Score = 24680;
    window.Init(nullptr, player, {}, 2, 4);
  });
}

void AddRatingSamples(WindowSamples& samples) {
  samples.Add<TopPlayersWindow>(WindowType::TopPlayers, [](auto& window) {
    // Ordered by the third value from high to low, with an overlong name, Cyrillic letters and
    // figures of two to five digits.
    const RatingRows rows = {{"Ingrid Solberg", "1", 5300, 15874},
                             {"Kenji Morita", "2", 912, 1824},
                             {"Paloma Reyes", "3", 455, 911},
                             {"Maximiliana-Rose Oakes-Thornbury", "4", 140, 281},
                             {"Олег Садовников", "5", 37, 75},
                             {"Robin Fairweather", "6", 22, 45},
                             {"Player", "7", 12, 24}};
    // Both lists are the same rows, and index 5 picks the row of place 6. The rows live only until
    // this lambda returns, so Init has to take what the window needs from them.
    window.Init(&rows, &rows, rows[5]);
  });
  // Neither a list nor a single row, for the look without any rating.
  samples.Add<TopPlayersWindow>(WindowType::TopPlayers,
                                [](auto& window) { window.Init(nullptr, nullptr, std::nullopt); });
}

}  // namespace

void AddSocialSamples(WindowSamples& samples) {
  AddSignInSamples(samples);
  AddFriendsSamples(samples);
  AddRatingSamples(samples);
}

}  // namespace bw
