#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "progress/reward_data.h"

namespace bw {

class Image;
class Text;

// A row of booster pictures over one line that names them.
class BonusRewardNode : public Component {
 public:
  // A format whose argument is the count.
  static std::string GetRewardTextPattern(BonusTypes type);

  void Show(const std::vector<BonusRewardData>& rewards);
  void Hide() const { SetActive(false); }
  void CollectVisibleIcons(std::vector<Node*>& icons) const;

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Image>> _icons;
  Ref<Text> _finalText;
};

}  // namespace bw
