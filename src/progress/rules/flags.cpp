/*
 * Holds the player's one-time marks and small choices: tutorials done, network, sign-in, the
 * version first installed and the answers to the rating prompt. Most setters go through
 * SetAndSave, which changes the loaded data and writes the whole record at once, so the data must
 * be loaded first. The offer values and the game counter belong to the session, and the methods
 * here don't save them.
 */
#include "progress/rules/progress_state.h"

namespace bw {

using GameConstants::DENIAL_TIMES_TO_BLOCK_RATE;

namespace {

constexpr int RATE_PROMPT_INTERVAL = 10;
constexpr int OFFER_GAMES_TO_SHOW = 3;

// These words are what the save holds. If one were changed, saves with the old word would read as
// None.
constexpr EnumEntry<SocialNetworkType> NETWORK_WORDS[] = {{SocialNetworkType::None, "none"},
                                                          {SocialNetworkType::Facebook, "fb"},
                                                          {SocialNetworkType::VK, "vk"},
                                                          {SocialNetworkType::OK, "ok"}};

// The field and the value must have the same type, since T is deduced from both; a mismatch
// doesn't compile.
template <class T>
void SetAndSave(T UserData::* field, T value) {
  UserDataHolder::Data().*field = std::move(value);
  UserDataHolder::WriteUserData();
}

}  // namespace

bool UserDataHolder::IsSelectionTutorialComplete() {
  return Data().TutorialSelectionComplete;
}

void UserDataHolder::ReportSelectionTutorialCompleted() {
  SetAndSave(&UserData::TutorialSelectionComplete, true);
}

bool UserDataHolder::IsNormalModeCompleted() {
  // A passed first level counts as well as the mark, so a player who is already past it needs no
  // mark in the save. The jar and time modes follow the same rule.
  return IsLevelPassed(0, 0) || Data().TutorialNormalModeComplete;
}

void UserDataHolder::ReportNormalModeTutorialComplete() {
  SetAndSave(&UserData::TutorialNormalModeComplete, true);
}

bool UserDataHolder::IsJarModeCompleted() {
  return IsLevelPassed(0, 0) || Data().TutorialJarModeComplete;
}

void UserDataHolder::ReportJarModeTutorialComplete() {
  SetAndSave(&UserData::TutorialJarModeComplete, true);
}

bool UserDataHolder::IsTimeModeTutorialComplete() {
  return IsLevelPassed(0, 0) || Data().TutorialTimeModeComplete;
}

void UserDataHolder::ReportTimeModeTutorialComplete() {
  SetAndSave(&UserData::TutorialTimeModeComplete, true);
}

bool UserDataHolder::IsBagTutorialPassed() {
  return Data().SeasonBagsTutorialDone;
}

void UserDataHolder::BagTutorialConsume() {
  SetAndSave(&UserData::SeasonBagsTutorialDone, true);
}

bool UserDataHolder::QuestTutorialPassed() {
  return Data().SeasonQuestTutorialDone;
}

void UserDataHolder::QuestTutorialConsume() {
  SetAndSave(&UserData::SeasonQuestTutorialDone, true);
}

bool UserDataHolder::InfoAcornToStonePassed() {
  return Data().InfoAcornToStoneDone;
}

void UserDataHolder::InfoAcornToStoneConsume() {
  SetAndSave(&UserData::InfoAcornToStoneDone, true);
}

SocialNetworkType UserDataHolder::ChosenNetwork() {
  // A stored word that isn't in the table reads as None.
  return FindByName<SocialNetworkType>(NETWORK_WORDS, Data().LastSuccessfulNetwork)
      .value_or(SocialNetworkType::None);
}

// Changes the loaded data only; the word reaches the disk with the next save. A network that isn't
// in the table leaves the former word in place.
void UserDataHolder::SetChosenNetwork(SocialNetworkType network) {
  for (const auto& [type, word] : NETWORK_WORDS) {
    if (type == network) Data().LastSuccessfulNetwork = word;
  }
}

bool UserDataHolder::OnGooglePlayGames() {
  return Data().OnGooglePlayGames;
}

void UserDataHolder::SetOnGooglePlayGames(bool isSignedIn) {
  SetAndSave(&UserData::OnGooglePlayGames, isSignedIn);
}

// A record without the version is older than the versions that note it.
void UserDataHolder::CheckNewPlayer(bool isFirstTimeLaunch) {
  // Once a version is noted it stays, so later updates of the game don't change who counts as new.
  if (Data().InstallAtVersion != Version()) return;
  // A player who already had a save gets 1.0, which is below the 1.11 that IsNewPlayer asks for.
  SetAndSave(&UserData::InstallAtVersion, isFirstTimeLaunch ? Version::OfApplication() : Version(1, 0));
}

bool UserDataHolder::IsNewPlayer() {
  return Data().InstallAtVersion >= Version(1, 11, 0);
}

void UserDataHolder::ConsumeSendLoadProblemData() {
  Session()._launchDebugData = true;
}

bool UserDataHolder::CheckSendLoadProblemData() {
  return false;
}

bool UserDataHolder::IsAnyOfferAvaliable() {
  return false;
}

bool UserDataHolder::GetFirstAction() {
  return Session()._firstOffer;
}

bool UserDataHolder::GetSecondAction() {
  return Session()._secondOffer;
}

bool UserDataHolder::GetVipAction() {
  return Session()._vipOffer;
}

float UserDataHolder::GetOfferTimer() {
  return Session()._offerTimer;
}

bool UserDataHolder::IsCanShowOfferWindow() {
  // An exact match, so the answer turns false again once the count passes 3.
  return Session()._offerGamesCount == OFFER_GAMES_TO_SHOW;
}

bool UserDataHolder::IsCanShowRateWindow() {
  // Asking changes the answer: each call counts one game, and the 10th, 20th and so on may show
  // the window. The count goes first, so it moves on even while the prompt is blocked.
  return ++Session().gameSessionCounter % RATE_PROMPT_INTERVAL == 0 &&
         Data().RateWindowBlock < DENIAL_TIMES_TO_BLOCK_RATE;
}

void UserDataHolder::RequestBlockRateWindow() {
  // Capped before adding, so the count stops at the limit: with a limit of 3, 2 becomes 3 and 3
  // stays 3.
  SetAndSave(&UserData::RateWindowBlock,
             std::min(Data().RateWindowBlock, DENIAL_TIMES_TO_BLOCK_RATE - 1) + 1);
}

void UserDataHolder::RateWasDone() {
  // Goes straight to the limit, which stops IsCanShowRateWindow from returning true again.
  SetAndSave(&UserData::RateWindowBlock, DENIAL_TIMES_TO_BLOCK_RATE);
}

}  // namespace bw
