/*
 * Brings the level to its one result, through offers of moves, bribes and the final bonus. Win
 * marks a win during a step, and ReportStepFinished then starts the bonus, whose last star leads
 * to EndLevel. A loss is recorded through Loose, after a cancelled offer, a blast or a snail.
 * IsDecided and _isOfferOpen keep a second outcome or a second offer from starting.
 */
#include <algorithm>

#include "analytics/game_analytics.h"
#include "app/app_controller.h"
#include "app/sound/sound_manager.h"
#include "base/text.h"
#include "engine/widgets/text.h"
#include "events/rumble/royal_rumble_controller.h"
#include "field/field_controller.h"
#include "level/boosters/bonuses_controller.h"
#include "level/hud/progress_bar_controller.h"
#include "level/particles/task_star_emmiter.h"
#include "level/task_controller.h"
#include "level/windows/bribe_window.h"
#include "level/windows/end_moves_window.h"
#include "level/windows/field_windows_helper.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "ui/windows/windows_controller.h"

namespace bw {

using namespace GameConstants;

namespace {

constexpr int CHEAT_SCORE = 1'000'001;

WindowsController& Windows() {
  return WindowsController::GetInstance();
}

bool IsChampion(int points) {
  const AppController& app = AppController::GetInstance();
  const FriendsLevelScore* scores =
      app.SocialWorker->GetCachedFriendsScore(app.currentSeason, app.currentLevel);
  // The null test must stand before the friends are read. A friend with an equal score denies the
  // title, while an empty list does not.
  return app.SocialWorker->WasLoginedBefore() && scores && points >= DUMMY2_SCORE &&
         std::ranges::all_of(scores->Friends,
                             [&](const FriendProgress& other) { return other.Score < points; });
}

}  // namespace

void TaskController::ReportStepFinished() {
  // Also here, for a step in which nothing reported (a tornado's shuffle): a level with nothing left to
  // count must not be offered extra moves.
  CalculateTask();
  // The win is tested first, so a level won with its last move gets the bonus and not the offer.
  if (_isWin) {
    FinalLevel();
  } else if (!_infinityMode && _steps <= 0) {
    TryLooseNormalMode();
  }
}

// A refused bribe has lost the level already, though the blast is still to play.
bool TaskController::IsDecided() const {
  return _isWin || _isLoose || _isBribeRefused;
}

void TaskController::Win() {
  if (IsDecided()) return;
  _isWin = true;
  OnLevelWin.Raise();
}

void TaskController::OnWinButtonPressed() {
  if (IsDecided() || FieldController::Instance()->GetInputLockedState()) return;
  _points = CHEAT_SCORE;
  _progressBar->RefreshProgressBar(_points);
  Win();
  FinalLevel();
}

void TaskController::FinalLevel() {
  // The test button can start the bonus in a step whose end would start it again, and a level ends once.
  if (std::exchange(_isFinalStarted, true)) return;
  const int movesLeft = GetCurrentMoves();
  // Also keeps 0 out of the division below, and from the emitter, whose callback would not run for
  // 0 stars.
  if (movesLeft <= 0) return EndLevel();
  // A countdown for display, set before the first star leaves. _steps keeps the real number, which
  // MakeEndData reads after the stars have landed.
  _fakeSteps = movesLeft;
  // Spreads the stars over about a second: 4 moves leave 0.25 s apart. Above 5 moves the emitter's
  // minimum of 0.2 s takes over, so 20 stars need about 4 s.
  _emmiter->StartEmmision(movesLeft, 1 / static_cast<float>(movesLeft), [this] { EndLevel(); });
  _finalBonus = FinalBonus::Calculate(_terms, movesLeft);
}

void TaskController::ReportStarEmmited() {
  _fakeSteps = std::max(_fakeSteps - 1, 0);
  _stepsText->SetText(ToText(_fakeSteps));
}

void TaskController::ReportStarDeleted(bool lastStar) {
  // The emitter calls this before its callback, so EndLevel sees the score with the last star
  // paid.
  _points += lastStar ? _finalBonus.pointsToLastStar : _finalBonus.pointsPerStar;
  _progressBar->RefreshProgressBar(_points);
}

LevelEndData TaskController::MakeEndData() const {
  const AppController& app = AppController::GetInstance();
  const auto reached = [this](int goal) {
    return GetTermTaskNumber(goal) - (_isWin ? GetTaskNumber(goal) : 0);
  };
  LevelEndData data;
  data.IsWin = _isWin;
  data.IsSpecial = _isWin && app.IsSideLevel();
  data.Season = data.IsSpecial ? app.currentSpecialSeason : app.currentSeason;
  data.LevelNumber = data.IsSpecial ? app.currentSpecialLevel : app.currentLevel;
  data.Terms = _terms;
  data.Task1Number = reached(0);
  data.Task2Number = reached(1);
  data.Task3Number = reached(2);
  data.UsedMoves = _terms.moves - GetCurrentMoves();
  if (_isWin) {
    data.Points = _points;
    data.Stars = GetStars();
  }
  return data;
}

void TaskController::EndLevel() {
  _isWinRecorded = true;
  EndBattleResult result = UserDataHolder::EndBattle(MakeEndData());
  result.IsChampion = IsChampion(_points);
  _windowsHelper->ShowVictoryWindows(result);
  SoundManager::PlaySound(SoundType::LevelWin);
  GameAnalytics::LogLevelEvent("win_level");
}

// Every road to a loss marks it, not only a refused offer, and a decided level stays so: a second report
// would record a second result.
void TaskController::Loose() {
  // IsDecided would be too strict here: after a refused bribe, the loss still has to get through
  // to be recorded.
  if (_isWin || _isLoose) return;
  _isLoose = true;
  FireOnLevelLooseEvent();
  _windowsHelper->ShowLooseWindows(true);
}

void TaskController::FireOnLevelLooseEvent() {
  OnLevelLoose.Raise();
  SoundManager::PlaySound(SoundType::LevelLoose);
  RoyalRumbleController::Instance().ResetProgress();
  UserDataHolder::EndBattle(MakeEndData());
  GameAnalytics::LogLevelEvent("lose_level");
}

void TaskController::ReportTileExplosion() {
  Loose();
}

void TaskController::LooseBySnail() {
  Loose();
}

bool TaskController::CanLeave() const {
  return !IsDecided() && !_isOfferOpen;
}

void TaskController::ReportLevelLeft() {
  // Loose stops at this flag, which is why no result is stored afterwards. Call this while
  // CanLeave is true, since after a win both flags would be set.
  _isLoose = true;
}

void TaskController::ReturnToMap() {
  AppController::GetInstance().LoadSceneAsync(AppController::MAP_SCENE_NAME);
}

const AdditionalMovesInfo& TaskController::GetAdditionalMoves() const {
  // Each purchase moves one row on and the last row repeats: with 3 rows, 0, 1, 2 and 3 purchases
  // give rows 0, 1, 2 and 2. The table must not be empty, or size() - 1 would wrap round.
  return ADDITIONAL_MOVES_INFO[std::min<size_t>(_movesPurchasedCount, ADDITIONAL_MOVES_INFO.size() - 1)];
}

void TaskController::TryLooseNormalMode() {
  // One offer at a time: a bribe window may be open over the last move's end.
  if (IsDecided() || _isOfferOpen) return;
  _isOfferOpen = true;
  _windowsHelper->ShowEndMovesWindow(GetAdditionalMoves(), _taskValues,
                                     [this](EndMovesWindowResut result) { OnEndMovesWindowClosed(result); });
}

void TaskController::OnEndMovesWindowClosed(EndMovesWindowResut result) {
  _isOfferOpen = false;
  switch (result) {
    case EndMovesWindowResut::Purchase:
      return GiveAdditionalMoves();
    case EndMovesWindowResut::Friends:
      return SetSteps(MOVES_REQUEST);
    case EndMovesWindowResut::Canceled:
      return Loose();
    case EndMovesWindowResut::Video:
      // No moves are added here; GiveMovesForVideo is the method for that.
      return;
  }
}

void TaskController::GiveAdditionalMoves() {
  const AdditionalMovesInfo& offer = GetAdditionalMoves();
  SetSteps(GetCurrentMoves() + offer.movesCount);
  for (const AdditionalMovesBonus bonus : offer.bonuses) {
    if (bonus == AdditionalMovesBonus::Pitchfork) {
      UserDataHolder::AddBonus(BonusTypes::SingleTile, 1);
      _bonusesController->RefreshIcons();
    } else {
      FieldController::Instance()->UpdateRandomTile(FigureType::Cross);
    }
  }
  // Raised after the offer was read, so the player gets the row that the window showed.
  ++_movesPurchasedCount;
}

void TaskController::GiveMovesForVideo() {
  SetSteps(GetCurrentMoves() + AD_MOVES_FOR_VIDEO);
}

void TaskController::ShowBribeExplosionWindow() {
  if (BeginBribe()) Windows().ShowWindow<BribeWindow>(WindowType::BribeExplosives)->Init(*this);
}

void TaskController::ShowBribeSnailsWindow() {
  if (BeginBribe()) Windows().ShowWindow<BribeWindow>(WindowType::BribeSnails)->Init(*this);
}

// False when no window is to open: the answer is known, or will be that of the offer already open.
bool TaskController::BeginBribe() {
  if (_isOfferOpen) return false;
  // An undecided level gives false for now and opens a window. A won one gives true at once, and a
  // lost or refused one gives false at once.
  bribeResult = _isWin;
  openedBribeWindow = _isOfferOpen = !IsDecided();
  return _isOfferOpen;
}

void TaskController::OnBribeWindowClosed(bool paid) {
  openedBribeWindow = _isOfferOpen = false;
  bribeResult = paid;
  // A refusal settles the level at once, so goals met during the blast cannot turn it into a win.
  // _isLoose stays false until Loose runs.
  _isBribeRefused = !paid;
}

}  // namespace bw
