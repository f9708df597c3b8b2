/*
 * Registers the test tools: the cheats window, the simple UI pieces, the test button and menu
 * controllers and the windows tester. They go into the same registry as the game's own components,
 * with no build switch around them here, and MakeGameComponents adds them last.
 */
#include "boot/components/components.h"
#include "devtools/cheats/test_cheats_window.h"
#include "devtools/test_button_controller.h"
#include "devtools/test_menu_dpad_controller.h"
#include "devtools/windows_tester.h"

namespace bw {

void RegisterDevtoolsComponents(ComponentRegistry& registry) {
  registry.Add<TestCheatsWindow>("TestCheatsWindow");
  // This type, the three after it and GameUI have no include named after them. Their declarations
  // arrive through the devtools headers above, so check these lines before dropping an include.
  registry.Add<TextLabelUI>("TextLabelUI");
  registry.Add<ButtonUI>("ButtonUI");
  registry.Add<ButtonPreciseUI>("ButtonPreciseUI");
  registry.Add<CheckBoxWithButtonUI>("CheckBoxWithButtonUI");
  registry.Add<TestButtonController>("TestButtonController");
  registry.Add<WindowsTester>("WindowsTester");
  registry.Add<GameUI>("GameUI");
  registry.Add<TestMenuDpadController>("TestMenuDpadController");
}

}  // namespace bw
