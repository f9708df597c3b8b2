#pragma once

namespace bw {

// Why the sign-in window was opened.
enum class AuthWindowDocking {
  AppStart = 0,
  PlayWithFriends = 1,
  GetAttempts = 2,
  GetMoves = 3,
  JoinFriendsFromMap = 4,
  ViralQuest = 5,
  StartGame = 6,
  WinGame = 7,
  WinGameButton = 8,
  TreasureWindow = 9,
  ItemFound = 10,
  TutorialAppTask = 11,
  Other = 12,
};

}  // namespace bw
