#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace bw {

class BaseLevelWindow;
class FlowerView;
class Slider;
class Text;

// The flower event's panel under the level-start and win windows, where it takes the friends' place. After a
// win it moves the bar on and grows the flower, while the window's buttons wait.
class FlowerEventGUIController : public Component {
 public:
  // Shows the panel if the event has anything to show. Only the first call of either of these two counts.
  void Init(int userProgress, TimeSpan timeLeft, bool afterLevelWin);
  void Show(int userProgress, TimeSpan timeLeft, bool animated);
  bool IsAnimating() const { return _isAnimating; }

  static std::string GetTimerString(TimeSpan timeLeft);

  Event<> OnProgressAnimationComplete;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void PlaceMarkers();
  void UpdateProgress(int userProgress);
  void UpdateCheckpointsProgress(int userProgress);
  void UpdateProgressText(int userProgress);
  void UpdateTimerText(TimeSpan timeLeft);

  void StartUpdateProgressAnimation();
  void StartCheckpointAnimation(int activeCheckpoint);
  void OnBarArrived(bool atCheckpoint);
  void OnFlowerGrown();
  void SetGuiActive(bool isActive);
  void FireOnProgressUpdateCompleted();

  Ref<BaseLevelWindow> _levelWindow;
  Ref<Node> _panel;
  Ref<Slider> _progressBar;
  Ref<FlowerView> _flower;
  std::vector<Ref<Node>> _checkpointsGO;
  Ref<Node> _checkpointShining;
  std::vector<Ref<Node>> _inactiveGuiOnAnimation;
  Ref<Text> _progressText;
  Ref<Text> _timerText;
  int _userProgress = 0;
  bool _inited = false;
  bool _isAnimating = false;
};

}  // namespace bw
