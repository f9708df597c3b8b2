#pragma once

#include <vector>

#include "ui/windows/window_with_close_button.h"

namespace bw {

class Slider;
class Text;

// The way through the star bags. Its bar runs over one cycle of three bags, stopping at each bag that has
// been earned until the player has opened it.
class StarsInfoWindow : public WindowWithCloseButton {
 public:
  static constexpr int TOTAL_CYCLE_STARS = 60;

  // The bar runs on from the count that the window showed last time.
  void Init(int prevTotalStars, int newTotalStars);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  bool IsShowPlaying() const override;

  void ShowProgressBarAnimation();
  void FinishStep(int prize);
  void ShowGift(Node& checkpoint);
  void HideButtons();
  void CommitStep();
  void GetPrizes();
  void OnTreasureClosed();

  Ref<Slider> progressBar;
  Ref<Text> statText;
  Ref<Button> getButton;
  std::vector<Ref<Node>> checkpoints;
  Ref<Node> gift;
  Ref<Node> giftGlow;
  float progressBarAnimationDuration = 1.5f;
  // Where the bar stands, where this step ends, and where the last one will.
  int currentStars = 0;
  int nextStars = 0;
  int totalStars = 0;
};

}  // namespace bw
