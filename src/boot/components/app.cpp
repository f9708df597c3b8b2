/*
 * Registers the app's general components: the main controller and dispatcher, the logo scene, text
 * and localization, sound, support windows and notifications. RegisterAppComponents writes into
 * the registry it is given and returns nothing, and MakeGameComponents calls it before the other
 * groups. Each type is paired with a string that repeats its class name.
 */
#include "app/app_controller.h"
#include "app/dispatcher.h"
#include "app/logo_scene_controller.h"
#include "app/notifications/notification_sender.h"
#include "app/sound/sound_item_custom.h"
#include "app/support/device_id_bridge.h"
#include "app/support/send_log_window.h"
#include "app/support/ts_window_controller.h"
#include "app/text/font_localizator.h"
#include "app/text/gui_localized_text.h"
#include "app/text/image_localizator.h"
#include "app/text/mesh_text_controller.h"
#include "app/text/object_localizator.h"
#include "app/text/text_localizator.h"
#include "app/text/ui_text_controller.h"
#include "boot/components/components.h"

namespace bw {

void RegisterAppComponents(ComponentRegistry& registry) {
  registry.Add<AppController>("AppController");
  registry.Add<Dispatcher>("Dispatcher");
  registry.Add<LogoSceneController>("LogoSceneController");
  // The next seven types come from app/text. A new one there needs both its include above and a
  // line here, since including a header registers nothing.
  registry.Add<FontLocalizator>("FontLocalizator");
  registry.Add<ImageLocalizator>("ImageLocalizator");
  registry.Add<ObjectLocalizator>("ObjectLocalizator");
  registry.Add<TextLocalizator>("TextLocalizator");
  registry.Add<MeshTextController>("MeshTextController");
  registry.Add<UITextController>("UITextController");
  registry.Add<GUILocalizedText>("GUILocalizedText");
  registry.Add<SoundItemCustom>("SoundItemCustom");
  registry.Add<DeviceIdBridge>("DeviceIdBridge");
  registry.Add<SendLogWindow>("SendLogWindow");
  registry.Add<TSWindowController>("TSWindowController");
  registry.Add<NotificationSender>("NotificationSender");
}

}  // namespace bw
