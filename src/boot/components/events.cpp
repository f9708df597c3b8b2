/*
 * Registers the components of the events: the chest, the flower event, the everyday gift, the
 * royal rumble and the side levels. RegisterEventsComponents has no conditions, so an event's
 * components are registered whether or not the event is running. Each include above supplies one
 * type, and the lines below follow the same order of events as the includes.
 */
#include "boot/components/components.h"

#include "events/event_chest.h"
#include "events/flower/flower_event_controller.h"
#include "events/flower/flower_event_gui_controller.h"
#include "events/flower/flower_event_info_window.h"
#include "events/flower/flower_event_reward_node.h"
#include "events/flower/flower_event_reward_window.h"
#include "events/flower/flower_view.h"
#include "events/gift/every_day_gift_node.h"
#include "events/gift/everyday_gift_window.h"
#include "events/rumble/royal_rumble_button.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/rumble/royal_rumble_icon.h"
#include "events/rumble/royal_rumble_info.h"
#include "events/rumble/royal_rumble_reward_window.h"
#include "events/side_levels/side_levels_briefing_window.h"
#include "events/side_levels/side_levels_button.h"
#include "events/side_levels/side_levels_controller.h"
#include "events/side_levels/side_levels_reward_window.h"
#include "events/side_levels/side_levels_start_window.h"
#include "events/side_levels/side_levels_win_window.h"

namespace bw {

void RegisterEventsComponents(ComponentRegistry& registry) {
  registry.Add<EventChest>("EventChest");
  // The flower event's controller, its GUI controller, windows, reward node and view are separate
  // entries, so registering one does not bring in the others.
  registry.Add<FlowerEventController>("FlowerEventController");
  registry.Add<FlowerEventGUIController>("FlowerEventGUIController");
  registry.Add<FlowerEventInfoWindow>("FlowerEventInfoWindow");
  registry.Add<FlowerEventRewardNode>("FlowerEventRewardNode");
  registry.Add<FlowerEventRewardWindow>("FlowerEventRewardWindow");
  registry.Add<FlowerView>("FlowerView");
  // Mind the capitals: the node has "EveryDay" and the window after it "Everyday". The strings
  // follow their class names in this, and a comparison of exact text would tell the two spellings
  // apart.
  registry.Add<EveryDayGiftNode>("EveryDayGiftNode");
  registry.Add<EverydayGiftWindow>("EverydayGiftWindow");
  // Five royal rumble types, in the order of their headers. The controller has no special place
  // among them, because registering fills a table of types and is not where the event is started.
  registry.Add<RoyalRumbleButton>("RoyalRumbleButton");
  registry.Add<RoyalRumbleController>("RoyalRumbleController");
  registry.Add<RoyalRumbleIcon>("RoyalRumbleIcon");
  registry.Add<RoyalRumbleInfo>("RoyalRumbleInfo");
  registry.Add<RoyalRumbleRewardWindow>("RoyalRumbleRewardWindow");
  // The side levels have a window for each of four moments, the briefing, start, win and reward,
  // besides the button and the controller.
  registry.Add<SideLevelsBriefingWindow>("SideLevelsBriefingWindow");
  registry.Add<SideLevelsButton>("SideLevelsButton");
  registry.Add<SideLevelsController>("SideLevelsController");
  registry.Add<SideLevelsRewardWindow>("SideLevelsRewardWindow");
  registry.Add<SideLevelsStartWindow>("SideLevelsStartWindow");
  registry.Add<SideLevelsWinWindow>("SideLevelsWinWindow");
}

}  // namespace bw
