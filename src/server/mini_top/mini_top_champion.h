#pragma once

#include <array>

#include "server/mini_top/mini_top_controller.h"

namespace bw {

class UIChampionColumn;

// The champion window's podium of the best three, which rises from third place to first.
class MiniTopChampion : public MiniTopController {
 public:
  void OnAvatarLoaded(const std::string& id, const PicturePtr& picture) override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  bool FillsWithDummies() const override { return true; }
  void RefreshGraphics() override;
  Routine Rise();

  // First place first.
  std::array<Ref<UIChampionColumn>, 3> _columns;
};

}  // namespace bw
