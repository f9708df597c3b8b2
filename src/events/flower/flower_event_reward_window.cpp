/*
 * Shows a checkpoint's chest and lets its prizes leap out when the player opens it. Init chooses
 * the skin and fills the prize nodes, and must come before the click, which uses the number of
 * prizes it stored. When all leaps are over the close button is turned on. Nothing is awarded
 * here.
 */
#include "events/flower/flower_event_reward_window.h"

#include "app/sound/sound_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "events/event_chest.h"
#include "events/flower/flower_event_controller.h"
#include "events/flower/flower_event_reward_node.h"

namespace bw {

void FlowerEventRewardWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_chest, "Chest");
  bind.Child(_openChestButton, "Open");
  bind.Children(_rewardNodes, "Prize");
  bind.Read(_skins, "skins");
  bind.Read(_startPoint, "startPoint");
  bind.Read(_delay, "delay");
  bind.Read(_animationDuration, "animationDuration");
  bind.Read(_upMoveDuration, "upMoveDuration");
  for (const Json& row : bind.Properties().GetArray("landings"))
    _landings.push_back({{row.GetFloat("x"), row.GetFloat("y")}, row.GetFloat("maxHeight")});
}

void FlowerEventRewardWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_openChestButton->OnClick, &FlowerEventRewardWindow::OnOpenChestButtonClick);
}

void FlowerEventRewardWindow::Init(int checkpointIndex) {
  // A checkpoint beyond the list of skins keeps the chest's present pictures. The index must still
  // be a real checkpoint, since at() below throws otherwise.
  if (checkpointIndex < std::ssize(_skins)) _chest->SetSkin(_skins.at(checkpointIndex));
  SetRewards(FlowerEventController::Instance().GetCheckpointsInfo().at(checkpointIndex));
}

void FlowerEventRewardWindow::SetRewards(const FlowerEventCheckpointInfo& checkpoint) {
  std::vector<FlowerEventRewardType> kinds = checkpoint.rewards.Keys();
  // Unlimited lives move to the front, and the other prizes keep their order.
  std::ranges::stable_partition(kinds, [](auto kind) { return kind == FlowerEventRewardType::UnlimMinutes; });
  // Prizes beyond the number of nodes are not shown.
  _rewardsCount = std::min(kinds.size(), _rewardNodes.size());
  for (size_t i = 0; i < _rewardsCount; ++i)
    _rewardNodes[i]->UpdateGUI(kinds[i], checkpoint.rewards.At(kinds[i]));
}

void FlowerEventRewardWindow::OnOpenChestButtonClick() {
  _chest->Open();
  _openChestButton->SetActive(false);
  SoundManager::PlayClip("effects/targets_all");
  // With no prizes there is no flight to wait for, so the window finishes at once.
  if (_rewardsCount == 0) return OnAnimationFinished();
  _flight = Tween::Sequence(*this).OnComplete([this] { OnAnimationFinished(); });
  for (size_t i = 0; i < _rewardsCount; ++i)
    _flight.Insert(_delay, Leap(_rewardNodes[i]->GetNode(), LandingOf(i)));
}

FlowerEventRewardWindow::Landing FlowerEventRewardWindow::LandingOf(size_t index) const {
  if (_rewardsCount < 2) return {};
  // The landings are stored in groups, for two prizes, then three, and so on. Two prizes start at
  // row 0, three at 2 and four at 5, so the second of three uses row 3. A single prize, or a
  // missing row, gets the default landing.
  const size_t row = _rewardsCount * (_rewardsCount - 1) / 2 - 1 + index;
  return row < _landings.size() ? _landings[row] : Landing();
}

Tween FlowerEventRewardWindow::Leap(Node& node, const Landing& landing) const {
  node.position = _startPoint;
  node.SetScale(0);
  node.SetActive(true);
  const auto setX = [&node](float x) { node.position.x = x; };
  const auto setY = [&node](float y) { node.position.y = y; };
  // The fall takes what the rise leaves of the whole time, so the rise must not be the longer.
  const float fallDuration = _animationDuration - _upMoveDuration;
  // Height rises and then falls in turn, while the sideways move and the growth start at 0 and
  // last the whole flight, which bends the path into an arc.
  return Tween::Sequence(node)
      .Append(Tween::Number(node, _startPoint.y, landing.maxHeight, _upMoveDuration, setY)
                  .SetEase(Easing::OutSine))
      .Append(Tween::Number(node, landing.maxHeight, landing.endPoint.y, fallDuration, setY)
                  .SetEase(Easing::InSine))
      .Insert(0, Tween::Number(node, _startPoint.x, landing.endPoint.x, _animationDuration, setX)
                     .SetEase(Easing::OutSine))
      .Insert(0, Tween::Scale(node, 1, _animationDuration).SetEase(Easing::OutCubic));
}

void FlowerEventRewardWindow::OnAnimationFinished() {
  CloseButtonUI->SetActive(true);
}

}  // namespace bw
