/*
 * Registers the components of the interface outside a level: the collection shelves, the map, the
 * menu, the coin and life panels, the settings and the stars. The headers come from the ui folder,
 * but not the whole folder belongs to this group. The windows in ui/level_windows are registered
 * with the level or social components, and so are the map's social buttons and the settings for
 * accounts with the social ones.
 */
#include "boot/components/components.h"
#include "ui/collection/item_storage_controller.h"
#include "ui/collection/storage_item.h"
#include "ui/collection/storage_shelf.h"
#include "ui/map/active_level_indicator.h"
#include "ui/map/background_helper.h"
#include "ui/map/map_free_coins.h"
#include "ui/map/map_gui_controller.h"
#include "ui/map/map_lives_display.h"
#include "ui/map/map_scroll_controller.h"
#include "ui/map/play_button_controller.h"
#include "ui/map/season_change_spinner_text.h"
#include "ui/map/season_gui_controller.h"
#include "ui/map/sync_indicator.h"
#include "ui/menu/cover_parent.h"
#include "ui/menu/menu_gui_controller.h"
#include "ui/menu/path_notes_window.h"
#include "ui/panels/coins_panel_controller.h"
#include "ui/panels/lives_panel_controller.h"
#include "ui/settings/language_button.h"
#include "ui/settings/multi_language_select_window.h"
#include "ui/settings/setting_buttons.h"
#include "ui/settings/settings_panel_controller.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/slider_button.h"
#include "ui/stars/map_bag_hint_window.h"
#include "ui/stars/map_stars.h"
#include "ui/stars/stars_info_window.h"

namespace bw {

void RegisterUiComponents(ComponentRegistry& registry) {
  // The collection has three separate types: the controller, the item and the shelf.
  registry.Add<ItemStorageController>("ItemStorageController");
  registry.Add<StorageItem>("StorageItem");
  registry.Add<StorageShelf>("StorageShelf");
  // The map's types begin here, but MapFreeCoins stands at the very end of the function, apart
  // from the rest.
  registry.Add<ActiveLevelIndicator>("ActiveLevelIndicator");
  registry.Add<BackgroundHelper>("BackgroundHelper");
  registry.Add<MapGUIController>("MapGUIController");
  registry.Add<MapLivesDisplay>("MapLivesDisplay");
  registry.Add<MapScrollController>("MapScrollController");
  registry.Add<PlayButtonController>("PlayButtonController");
  registry.Add<SeasonChangeSpinnerText>("SeasonChangeSpinnerText");
  registry.Add<SeasonGUIController>("SeasonGUIController");
  registry.Add<SyncIndicator>("SyncIndicator");
  registry.Add<CoverParent>("CoverParent");
  registry.Add<MenuGUIController>("MenuGUIController");
  registry.Add<PathNotesWindow>("PathNotesWindow");
  registry.Add<CoinsPanelController>("CoinsPanelController");
  registry.Add<LivesPanelController>("LivesPanelController");
  registry.Add<LanguageButton>("LanguageButton");
  registry.Add<MultiLanguageSelectWindow>("MultiLanguageSelectWindow");
  // The music, skin and sound buttons have no include named after them; setting_buttons.h is the
  // nearest match. They are spread among the other settings because those lines are sorted by
  // name.
  registry.Add<MusicSettingButton>("MusicSettingButton");
  registry.Add<SettingsPanelController>("SettingsPanelController");
  registry.Add<SettingsWindow>("SettingsWindow");
  registry.Add<SkinSettingButton>("SkinSettingButton");
  registry.Add<SliderButton>("SliderButton");
  registry.Add<SoundSettingButton>("SoundSettingButton");
  // The bag hint and the map stars come from ui/stars and not from ui/map, in spite of their
  // names.
  registry.Add<MapBagHintWindow>("MapBagHintWindow");
  registry.Add<MapStars>("MapStars");
  registry.Add<StarsInfoWindow>("StarsInfoWindow");
  // The header of this type is with the map's, under ui/map. Search the whole function before
  // adding a type that seems to be absent, so that a name isn't registered twice.
  registry.Add<MapFreeCoins>("MapFreeCoins");
}

}  // namespace bw
