#pragma once

#include "base/ordered_map.h"
#include "level_data/task_type.h"
#include "ui/windows/base_window.h"

namespace bw {

class Button;
class ObjectsPositionController;
class TaskPanelController;
class Text;
struct AdditionalMovesInfo;

enum class EndMovesWindowResut { Canceled = 1, Purchase = 2, Friends = 3, Video = 4 };

// Offers extra moves for coins when none is left. Refusing loses the level.
class EndMovesWindow : public BaseWindow {
 public:
  using Callback = std::function<void(EndMovesWindowResut)>;

  // The callback may be empty.
  void Init(const AdditionalMovesInfo& addMovesInfo, const OrderedMap<TaskType, int>& tasks,
            Callback callback);
  // Warns that the winning streak is at stake, in place of the goals.
  void SetMotivationMode(bool motivation);
  void CloseWindow(EndMovesWindowResut result);
  static void GiveMovesRewardForVideo();
  void CloseByVideo() { CloseWindow(EndMovesWindowResut::Video); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnBuyButtonPressed();

  Ref<Button> _closeButton;
  Ref<Button> _buyButton;
  Ref<Text> _priceLabel;
  Ref<Text> _movesLabel;
  Ref<ObjectsPositionController> _offer;
  Ref<TaskPanelController> _goals;
  Ref<Node> _targetObject;
  Ref<Node> _motivationObject;
  Callback _callback;
  int _stepsPrice = 0;
};

}  // namespace bw
