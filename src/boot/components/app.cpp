#include "app/app_controller.h"
#include "app/dispatcher.h"
#include "app/logo_scene_controller.h"
#include "boot/components/components.h"

namespace bw {

void RegisterAppComponents(ComponentRegistry& registry) {
  registry.Add<AppController>("AppController");
  registry.Add<Dispatcher>("Dispatcher");
  registry.Add<LogoSceneController>("LogoSceneController");
}

}  // namespace bw
