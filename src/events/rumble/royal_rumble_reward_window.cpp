/*
 * Drops a chest into place, picks field tiles for the prizes of a reward level, and flies a prize
 * to each before the tiles change. Init starts a chain of tweens: the chest's landing calls
 * GivePrizes, and a timer as long as the flights then upgrades the tiles and closes the window.
 * The list from ChoosePrizes serves both the flights and the upgrade, so the tiles that change are
 * those the prizes flew to.
 */
#include "events/rumble/royal_rumble_reward_window.h"

#include <array>

#include "app/sound/sound_manager.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "events/event_chest.h"
#include "events/rumble/royal_rumble_controller.h"
#include "field/field_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Indexed by the reward level less one: level 2 takes GRADES[1], silver.
constexpr std::array<std::string_view, RoyalRumbleController::MAX_LEVEL> GRADES{"iron", "silver", "gold"};
constexpr float DROP_HEIGHT = 1000;
constexpr Vec2 PRIZE_OFFSET{0, 20};
// Free tiles first, then held ones, then covered ones.
constexpr int TILE_ORDERS = 3;

}  // namespace

void RoyalRumbleRewardWindow::Bind(Binder& bind) {
  bind.Child(_chestTransform, "Arrival");
  bind.Child(_chest, "Chest");
  bind.Child(_horseShoe, "HorseShoe");
  bind.Child(_prizes, "Prizes");
  bind.Read(_chestMoveAnimationDuration, "chestMoveAnimationDuration");
  bind.Read(_superTileMoveAnimationDuration, "superTileMoveAnimationDuration");
}

void RoyalRumbleRewardWindow::SetGrade(int rewardLevel) {
  _rewardLevel = rewardLevel;
  // A level outside the table is still stored, but the horseshoe and the chest keep the look they
  // had.
  if (rewardLevel < 1 || rewardLevel > std::ssize(GRADES)) return;
  _horseShoe->SetPicture(Format("{0}_big", GRADES[rewardLevel - 1]));
  _chest->SetSkin(Format("chest_{0}", GRADES[rewardLevel - 1]));
}

void RoyalRumbleRewardWindow::Init(FieldController& fieldController, int rewardLevel) {
  // From here on IsShowPlaying answers true, as it tests this pointer.
  _fieldController = &fieldController;
  SetGrade(rewardLevel);
  // The resting place is read before the node is lifted, so the chest lands where the scene had
  // put it.
  const Vec2 target = _chestTransform->position;
  _chestTransform->position.y += DROP_HEIGHT;
  Tween::Move(*_chestTransform, target, _chestMoveAnimationDuration)
      .SetEase(Easing::OutBounce)
      .OnComplete([this] { GivePrizes(); });
}

void RoyalRumbleRewardWindow::GivePrizes() {
  const std::vector<Prize> prizes = ChoosePrizes();
  SoundManager::PlaySound(SoundType::LevelWin);
  // With nothing to give, the window closes at once and the chest stays shut.
  if (prizes.empty()) return OnWindowClose();
  _chest->Open();
  // The player should see where the prizes land. The window itself still stops every press.
  WindowsController::GetInstance().EnableShadow(false);
  _chestTransform->RequireComponent<Animator>().Play("leave");
  for (const Prize& prize : prizes) Launch(prize);
  // The list is captured by value, because the local one is gone when the timer ends.
  Tween::Sequence(*this).AppendInterval(_superTileMoveAnimationDuration).OnComplete([this, prizes] {
    _prizes->SetActive(false);
    _fieldController->UpdateSuperTileTypes(prizes);
    OnWindowClose();
  });
}

std::vector<RoyalRumbleRewardWindow::Prize> RoyalRumbleRewardWindow::ChoosePrizes() const {
  std::vector<FigureType> kinds;
  for (const auto& [reward, count] : RoyalRumbleController::Instance().GetRewards(_rewardLevel)) {
    const FigureType kind =
        reward == RoyalRumbleRewardType::Cross ? FigureType::Cross : FigureType::SuperLong;
    // One entry for each tile to upgrade: two crosses and one superlong give Cross, Cross,
    // SuperLong. A negative count is taken as zero, since as a number of copies it would become
    // huge.
    kinds.insert(kinds.end(), std::max(count, 0), kind);
  }
  std::vector<Prize> prizes;
  // Each pass asks only for what is still missing. With three kinds and two free tiles, order 0
  // yields two cells and order 1 is asked for one. If all the orders run out, fewer prizes are
  // given.
  for (int order = 0; order < TILE_ORDERS && prizes.size() < kinds.size(); ++order) {
    const auto missing = static_cast<int>(kinds.size() - prizes.size());
    // The size before the append is the index of the next kind, so a pass must not yield more
    // cells than were asked for.
    for (const ItemCoords cell : _fieldController->GetRandomTilesForSuperTypeUpgrade(missing, order))
      prizes.emplace_back(cell, kinds[prizes.size()]);
  }
  return prizes;
}

void RoyalRumbleRewardWindow::Launch(const Prize& prize) const {
  const auto& [cell, kind] = prize;
  Node& node = Instantiate("events/flying_prize", *_prizes);
  node.Find(kind == FigureType::Cross ? "Cross" : "Superlong")->SetActive(true);
  node.position = _chestTransform->position + PRIZE_OFFSET;
  // The flight lasts as long as the timer in GivePrizes, so both durations have to change
  // together.
  Tween::MoveInWorld(node, _fieldController->WorldPositionOf(cell), _superTileMoveAnimationDuration)
      .SetEase(Easing::InOutSine);
}

}  // namespace bw
