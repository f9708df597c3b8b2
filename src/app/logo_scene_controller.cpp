/*
 * Starts the film in OnStart; its completion callback starts a routine that waits one second and
 * then loads the preloader scene.
 */
#include "app/logo_scene_controller.h"

#include "app/app_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace bw {

void LogoSceneController::Bind(Binder& bind) {
  bind.Child(_film, "Film");
}

void LogoSceneController::OnStart() {
  _film->Play("film", [this] { OnVideoComplete(); });
}

void LogoSceneController::OnVideoComplete() {
  StartRoutine(LoadSceneWithDelay(AppController::PRELOADER_SCENE_NAME, 1));
}

// The name is taken by value because the routine outlives the call that started it.
Routine LogoSceneController::LoadSceneWithDelay(std::string sceneName, float delay) {
  co_await Seconds(delay);
  GetScene().LoadScreen(sceneName);
}

}  // namespace bw
