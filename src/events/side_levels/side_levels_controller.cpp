/*
 * Keeps the side levels' record, and resets the special season when the map screen has loaded.
 */
#include "events/side_levels/side_levels_controller.h"

#include "app/app_controller.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace bw {

void SideLevelsController::OnCreate() {
  // Instance() dereferences this pointer, so it must not be called earlier.
  _instance = this;
  GetScene().OnScreenLoaded.Subscribe(this, [] {
    if (GetScene().ScreenName() == AppController::MAP_SCENE_NAME)
      AppController::GetInstance().ResetSpecialSeason();
  });
}

void SideLevelsController::OnBriefingWindowClosed() {
  _dataHolder.Data.EventInfoShowStage = 1;
  _dataHolder.WriteData();
}

}  // namespace bw
