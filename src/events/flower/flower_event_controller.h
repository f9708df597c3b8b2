#pragma once

#include "events/flower/flower_event_data.h"
#include "events/live_event_controller.h"

namespace bw {

class FlowerEventGUIController;

// The flower show: every level won for the first time grows a flower, and checkpoints on the way pay chests.
class FlowerEventController : public LiveEventController {
 public:
  static constexpr int MAX_PROGRESS = 20;

  FlowerEventController() : LiveEventController(_dataHolder) {}
  static FlowerEventController& Instance() { return *_instance; }

  // In the last season, only while enough levels remain to complete the flower.
  bool IsEventAvailable() const override { return IsOpenUpTo(_dataHolder.Data.LevelsCompleted); }
  void TryToOpenEventInfoWindow() override;
  const std::vector<FlowerEventCheckpointInfo>& GetCheckpointsInfo() const {
    return _dataHolder.Data.Checkpoints;
  }

  // Pays a checkpoint at once. Its chest, which opens later, only shows what was paid.
  void NewLevelWin();
  // Counts this run's briefing as seen.
  void SkipBriefing();
  void OnGuiControllerCreated(FlowerEventGUIController& guiController);

 private:
  void OnCreate() override { _instance = this; }
  void OnFirstMapWin() override { NewLevelWin(); }
  void OnGuiControllerAnimationComplete() const;

  static inline Ref<FlowerEventController> _instance;

  FlowerEventDataHolder _dataHolder;
  // A win has been counted that no panel has shown yet.
  bool _isLevelWin = false;
};

}  // namespace bw
