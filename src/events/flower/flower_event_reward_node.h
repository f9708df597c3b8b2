#pragma once

#include "engine/scene/component.h"
#include "events/flower/flower_event_data.h"

namespace bw {

class Image;
class Text;

// One prize out of a flower chest.
class FlowerEventRewardNode : public Component {
 public:
  void UpdateGUI(FlowerEventRewardType rewardType, int count);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _image;
  Ref<Text> _countText;
};

}  // namespace bw
