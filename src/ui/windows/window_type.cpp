/*
 * Holds the table that pairs the WindowType values with their names as text. WindowsController
 * parses the "type" strings of its config into this enum, so a row with "type": "Info" becomes
 * WindowType::Info.
 */
#include "ui/windows/window_type.h"

namespace bw {

// The argument is unnamed and its value goes unused; it only picks the overload for this enum.
EnumTable<WindowType> EnumEntries(WindowType) {
  using enum WindowType;
  // The names repeat the enumerators letter for letter, so a new kind needs a line here as well as
  // in the enum, and a renamed one needs its config row changed too. The array is static so that
  // it outlives the call that hands it out.
  static constexpr EnumEntry<WindowType> ENTRIES[] = {
      {LevelStart, "LevelStart"},
      {Info, "Info"},
      {Bank, "Bank"},
      {BuyLives, "BuyLives"},
      {BuyBonus, "BuyBonus"},
      {WinLevel, "WinLevel"},
      {LooseLevel, "LooseLevel"},
      {LevelExit, "LevelExit"},
      {EndMoves, "EndMoves"},
      {Treasure, "Treasure"},
      {EverydayGift, "EverydayGift"},
      {InviteFriends, "InviteFriends"},
      {ItemFound, "ItemFound"},
      {Quest, "Quest"},
      {Auth, "Auth"},
      {Reward, "Reward"},
      {Champion, "Champion"},
      {Rate, "Rate"},
      {AuthSuccess, "AuthSuccess"},
      {Ad, "Ad"},
      {Settings, "Settings"},
      {AppQuit, "AppQuit"},
      {VkGroups, "VkGroups"},
      {MultiLanguageSelect, "MultiLanguageSelect"},
      {VkInvite, "VkInvite"},
      {Confirm, "Confirm"},
      {TS, "TS"},
      {BribeExplosives, "BribeExplosives"},
      {BribeSnails, "BribeSnails"},
      {ParentsDay, "ParentsDay"},
      {FarmersMarket, "FarmersMarket"},
      {AuthFail, "AuthFail"},
      {VideoReward, "VideoReward"},
      {GooglePlayGamesLogin, "GooglePlayGamesLogin"},
      {MapBagHint, "MapBagHint"},
      {ConfirmDialog, "ConfirmDialog"},
      {Sale, "Sale"},
      {TestCheats, "TestCheats"},
      {PathNotes, "PathNotes"},
      {FlowerEventBriefing, "FlowerEventBriefing"},
      {FlowerEventReward, "FlowerEventReward"},
      {RoyalRumbleInfo, "RoyalRumbleInfo"},
      {RoyalRumbleReward, "RoyalRumbleReward"},
      {SideLevelsBriefing, "SideLevelsBriefing"},
      {SideLevelsStart, "SideLevelsStart"},
      {SideLevelsWin, "SideLevelsWin"},
      {SideLevelsReward, "SideLevelsReward"},
      {LongReturnReward, "LongReturnReward"},
      {TopPlayers, "TopPlayers"},
      {Startup, "Startup"},
      {CrossPromo, "CrossPromo"},
      {SendLog, "SendLog"},
  };
  return ENTRIES;
}

}  // namespace bw
