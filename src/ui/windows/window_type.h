/*
 * Names the kinds by which WindowsController opens, stacks and looks up windows, and declares the
 * table that gives them as text.
 */
#pragma once

#include "base/enum_names.h"

namespace bw {

// Every kind of window. assets/config/windows.json gives each its template.
enum class WindowType {
  LevelStart,
  Info,
  Bank,
  BuyLives,
  BuyBonus,
  WinLevel,
  LooseLevel,
  LevelExit,
  EndMoves,
  Treasure,
  EverydayGift,
  InviteFriends,
  ItemFound,
  Quest,
  Auth,
  Reward,
  Champion,
  Rate,
  AuthSuccess,
  Ad,
  Settings,
  AppQuit,
  VkGroups,
  MultiLanguageSelect,
  VkInvite,
  Confirm,
  TS,
  BribeExplosives,
  BribeSnails,
  ParentsDay,
  FarmersMarket,
  AuthFail,
  VideoReward,
  GooglePlayGamesLogin,
  MapBagHint,
  ConfirmDialog,
  Sale,
  TestCheats,
  PathNotes,
  FlowerEventBriefing,
  FlowerEventReward,
  RoyalRumbleInfo,
  RoyalRumbleReward,
  SideLevelsBriefing,
  SideLevelsStart,
  SideLevelsWin,
  SideLevelsReward,
  LongReturnReward,
  TopPlayers,
  Startup,
  CrossPromo,
  SendLog,
};

// Takes a value only for its type, so any enumerator will do as the argument. The entries must be
// kept in step with the enum above.
EnumTable<WindowType> EnumEntries(WindowType);

}  // namespace bw
