#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Text;

// One day of the gift calendar. Days count from 0.
class EveryDayGiftNode : public Component {
 public:
  static std::string GetDayText(int day, bool selected);
  static std::string GetRewardName(int day);

  void Initalize(int day, bool selected);
  // Ticks off a day whose gift has been collected.
  void SetTaken(bool taken);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> _dayText;
  Ref<Text> _rewardText;
  Ref<Node> _tick;
};

}  // namespace bw
