/*
 * Plays the star bar in steps, each ending at the next bag or at the total. Init picks the
 * starting count, ShowProgressBarAnimation runs one step, and FinishStep then offers either a gift
 * to open or the close button. Opening a gift commits the step and hands over to the treasure
 * window, whose closing starts the next step or closes this window. The count in currentStars
 * moves on only through CommitStep, which also stores it for the next visit.
 */
#include "ui/stars/stars_info_window.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "app/text/text_helper.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "ui/stars/map_stars.h"

namespace bw {
namespace {

using GameConstants::STARS_PER_BAG;

constexpr int NO_PRIZE = -1;
constexpr float CHECKPOINT_FADE_SECONDS = 1.5f;
constexpr float GIFT_SECONDS = 1;
constexpr float GLOW_SECONDS = 1.5f;
constexpr float BUTTON_SECONDS = 0.4f;

void GrowIn(Button& button) {
  Node& node = button.GetNode();
  const auto show = [&node](float value) {
    node.SetScale(Lerp(0.3f, 1, value));
    node.alpha = Clamp01(value);
  };
  // Set before the node is activated, so that it does not appear at full size first. The easing
  // overshoots 1, hence the clamp on alpha.
  show(0);
  node.SetActive(true);
  button.SetInteractable(false);
  Tween::Number(node, 0, 1, BUTTON_SECONDS, show).SetEase(Easing::OutBack).OnComplete([&button] {
    button.SetInteractable(true);
  });
}

}  // namespace

void StarsInfoWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(progressBar, "Progress");
  bind.Child(statText, "Total");
  bind.Child(getButton, "Get");
  bind.Children(checkpoints, "Checkpoint");
  bind.Child(gift, "Gift");
  bind.Child(giftGlow, "GiftGlow");
}

void StarsInfoWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(getButton->OnClick, &StarsInfoWindow::GetPrizes);
}

void StarsInfoWindow::Init(int prevTotalStars, int newTotalStars) {
  // The stored count is only believed on the stretch towards the next bag. Beyond that bag it would skip it,
  // and beyond the total the bar would wrap round to a bag that was never earned.
  const int paid = std::min(UserDataHolder::GetOpenedBagsCount() * STARS_PER_BAG, newTotalStars);
  // With 20 stars to a bag, one opened bag and a total of 45, counts from 20 to 39 are accepted. A
  // stored 41 falls back to 20, so the unopened bag at 40 is played again.
  const int furthest = std::min(paid + STARS_PER_BAG - 1, newTotalStars);
  currentStars = prevTotalStars >= paid && prevTotalStars <= furthest ? prevTotalStars : paid;
  totalStars = newTotalStars;
  statText->SetText(Format(LangManager::GetText(LangElement::StarsStatPattern), totalStars,
                           TextHelper::GetCorrectCounterString(totalStars, LangElement::StarsSplitted)));
  ShowProgressBarAnimation();
}

// It has no button to press until the bar and the gift have come to rest.
bool StarsInfoWindow::IsShowPlaying() const {
  const auto ready = [](const Button& button) { return button.IsLive() && button.IsInteractable(); };
  return IsLive() && !ready(*getButton) && !ready(*CloseButtonUI);
}

// Tweens rather than a routine: the window may be covered, and so inactive, at any point.
void StarsInfoWindow::ShowProgressBarAnimation() {
  HideButtons();
  gift->SetActive(false);
  giftGlow->SetActive(false);

  // From 25 of 45 stars, with 20 to a bag, the step ends at 40, and the one after it at 45.
  nextStars = std::min(totalStars, (currentStars / STARS_PER_BAG + 1) * STARS_PER_BAG);
  const int from = currentStars % TOTAL_CYCLE_STARS;
  // Built from the difference, not by a second modulo, so a step from 50 to 60 ends at 60 and not
  // at 0.
  const int to = from + nextStars - currentStars;
  for (int bag = 0; const auto& checkpoint : checkpoints) {
    // Marks already passed are hidden: from 25, the one at 20 goes and those at 40 and 60 stay.
    // Alpha is restored because ShowGift fades the mark it opens.
    checkpoint->SetActive(from < STARS_PER_BAG * ++bag);
    checkpoint->alpha = 1;
  }
  // A step from 25 to 40 crosses into the second bag, giving index 1. One from 40 to 45 crosses
  // none.
  const int prize = to / STARS_PER_BAG > from / STARS_PER_BAG ? to / STARS_PER_BAG - 1 : NO_PRIZE;
  progressBar->SetValue(static_cast<float>(from));
  // With no distance to run, the step ends at once.
  if (from >= to) return FinishStep(prize);
  Tween::Number(*this, static_cast<float>(from), static_cast<float>(to), progressBarAnimationDuration,
                [this](float value) { progressBar->SetValue(value); })
      .OnComplete([this, prize] { FinishStep(prize); });
}

void StarsInfoWindow::FinishStep(int prize) {
  if (prize != NO_PRIZE) return ShowGift(*checkpoints.at(prize));
  CommitStep();
  GrowIn(*CloseButtonUI);
}

void StarsInfoWindow::ShowGift(Node& checkpoint) {
  for (Node* node : {gift.Get(), giftGlow.Get()}) {
    node->SetActive(true);
    node->SetWorldPosition(checkpoint.WorldPosition());
    node->SetScale(0.1f);
    node->alpha = 0;
  }
  // The gift starts at 0.75 seconds, while the mark is still fading. The glow ends last, at 2.25
  // seconds, and only then does the button grow in.
  const float halfway = CHECKPOINT_FADE_SECONDS / 2;
  Tween::Sequence(*this)
      .Append(Tween::Fade(checkpoint, 0, CHECKPOINT_FADE_SECONDS))
      .Insert(halfway, Tween::Scale(*gift, 1, GIFT_SECONDS).SetEase(Easing::OutBack))
      .Insert(halfway, Tween::Fade(*gift, 1, GIFT_SECONDS))
      .Insert(halfway, Tween::Scale(*giftGlow, 1, GLOW_SECONDS))
      .Insert(halfway, Tween::Fade(*giftGlow, 1, GLOW_SECONDS))
      .OnComplete([this] { GrowIn(*getButton); });
}

void StarsInfoWindow::HideButtons() {
  getButton->SetActive(false);
  CloseButtonUI->SetActive(false);
}

void StarsInfoWindow::CommitStep() {
  currentStars = nextStars;
  UserDataHolder::SetPrevStarsWindowValue(currentStars);
}

void StarsInfoWindow::GetPrizes() {
  HideButtons();
  // Committed before the treasure window opens, so OnTreasureClosed compares and continues from
  // the new count.
  CommitStep();
  // The reference is checked because this window may be gone by the time the treasure closes.
  MapStars::GetPrizes([self = Ref(this)] {
    if (self) self->OnTreasureClosed();
  });
}

void StarsInfoWindow::OnTreasureClosed() {
  // True when the total lies exactly on the bag just opened, which leaves nothing more to play.
  if (currentStars == totalStars) return OnWindowClose();
  ShowProgressBarAnimation();
}

}  // namespace bw
