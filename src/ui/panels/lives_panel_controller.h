#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Text;

// The lives counter with the countdown to the next life. It also winds the regeneration clock on, once a
// second, while lives are missing.
class LivesPanelController : public Component {
 public:
  // The wait for the next life, such as "29:05", or the word for having them all.
  static std::string GetTimerText(int lives);

  int GetLivesData() const;
  // The level screen calls it, for the life that it kept showing is gone now.
  void OnLevelLoose();

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnUpdate() override;

  void RefreshGraphics();
  void RefreshLives();
  void RefreshTimer();

  Ref<Text> livesCounter;
  Ref<Text> TimerText;
  Ref<Node> PlusIcon;
  std::string RestoreLifeClip;
  // Shows the lives as they were before the level took one.
  bool FakeInfo = false;
  float _timer = 0;
  int _prevLives = 0;
};

}  // namespace bw
