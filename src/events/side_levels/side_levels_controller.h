#pragma once

#include "events/live_event_controller.h"
#include "events/side_levels/side_levels_data.h"

namespace bw {

// The harvest contest: ten levels outside the map. It is switched off: its record and countdown are kept up,
// but it is never available, opens no window, and counts no win.
class SideLevelsController : public LiveEventController {
 public:
  static constexpr int MAX_PROGRESS = 10;
  static constexpr int SEASON_INDEX = 1000;

  SideLevelsController() : LiveEventController(_dataHolder) {}
  static SideLevelsController& Instance() { return *_instance; }

  bool IsEventAvailable() const override { return false; }
  int GetEventProgress() const { return _dataHolder.Data.eventProgress; }
  const std::vector<SideLevelsCheckpointInfo>& GetCheckpointsInfo() const {
    return _dataHolder.Data.Checkpoints;
  }
  void OnBriefingWindowClosed();
  // A won side level. Empty: the contest is switched off and counts no win.
  static void IncreaseLevel() {}

 private:
  void OnCreate() override;

  static inline Ref<SideLevelsController> _instance;

  SideLevelsDataHolder _dataHolder;
};

}  // namespace bw
