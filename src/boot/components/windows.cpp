/*
 * Adds the interface's windows, reward nodes and small helpers to a ComponentRegistry, pairing
 * each C++ type with a text name. The caller passes the registry in by reference, so nothing is
 * kept here between calls. The names are plain literals that match the class names letter for
 * letter.
 */
#include "boot/components/components.h"
#include "ui/helpers/canvas_mesh.h"
#include "ui/helpers/dont_destroy.h"
#include "ui/helpers/object_self_destroyer.h"
#include "ui/helpers/progress_bar_delimeters_helper.h"
#include "ui/helpers/shine_graphics_controller.h"
#include "ui/helpers/sprite_animation_helper.h"
#include "ui/helpers/tabs_controller.h"
#include "ui/helpers/toggle_wrapper.h"
#include "ui/helpers/url_ui_controller.h"
#include "ui/rating/rate_window.h"
#include "ui/rating/rate_window_button.h"
#include "ui/rewards/bonus_reward_node.h"
#include "ui/rewards/item_found_window.h"
#include "ui/rewards/long_return_reward_window.h"
#include "ui/rewards/reward_item.h"
#include "ui/rewards/reward_node.h"
#include "ui/rewards/reward_window.h"
#include "ui/rewards/treasure_window.h"
#include "ui/rewards/video_reward_window.h"
#include "ui/windows/app_quit_window.h"
#include "ui/windows/confirm_dialog.h"
#include "ui/windows/confirm_window.h"
#include "ui/windows/info_window.h"
#include "ui/windows/window_with_close_button.h"
#include "ui/windows/windows_animation.h"
#include "ui/windows/windows_controller.h"

namespace bw {

// A component joins by having its header included above and a line here. The literal does not
// follow the type, so renaming a class leaves the registered name as it was until the string is
// changed too.
void RegisterWindowComponents(ComponentRegistry& registry) {
  registry.Add<WindowsController>("WindowsController");
  registry.Add<WindowsAnimation>("WindowsAnimation");
  // Registered in its own right although it is also a base class: TestCheatsWindow derives from it
  // and extends its Bind.
  registry.Add<WindowWithCloseButton>("WindowWithCloseButton");
  registry.Add<InfoWindow>("InfoWindow");
  registry.Add<ConfirmWindow>("ConfirmWindow");
  // A separate type from ConfirmWindow, with its own header, so the two names are not
  // interchangeable.
  registry.Add<ConfirmDialog>("ConfirmDialog");
  registry.Add<ItemFoundWindow>("ItemFoundWindow");
  registry.Add<LongReturnRewardWindow>("LongReturnRewardWindow");
  registry.Add<RewardWindow>("RewardWindow");
  registry.Add<TreasureWindow>("TreasureWindow");
  registry.Add<VideoRewardWindow>("VideoRewardWindow");
  registry.Add<BonusRewardNode>("BonusRewardNode");
  registry.Add<RewardNode>("RewardNode");
  registry.Add<RewardItem>("RewardItem");
  registry.Add<UrlUIController>("UrlUIController");
  registry.Add<CanvasMesh>("CanvasMesh");
  registry.Add<DontDestroy>("DontDestroy");
  registry.Add<ObjectSelfDestroyer>("ObjectSelfDestroyer");
  registry.Add<ProgressBarDelimetersHelper>("ProgressBarDelimetersHelper");
  registry.Add<ShineGraphicsController>("ShineGraphicsController");
  registry.Add<SpriteAnimationHelper>("SpriteAnimationHelper");
  registry.Add<TabsController>("TabsController");
  registry.Add<ToggleWrapper>("ToggleWrapper");
  registry.Add<RateWindow>("RateWindow");
  registry.Add<RateWindowButton>("RateWindowButton");
  registry.Add<AppQuitWindow>("AppQuitWindow");
}

}  // namespace bw
