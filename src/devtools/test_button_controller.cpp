#include "devtools/test_button_controller.h"

#include "app/app_controller.h"
#include "devtools/cheats/test_cheats_helper.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/button.h"

namespace bw {

void TestButtonController::Bind(Binder& bind) {
  bind.Own(_button);
  bind.ReadChoice(_tool, "opens", {"windowsTester", "cheats"});
}

// Hidden in a player's build; with the test cheats on it shows, so that a developer can reach the tester.
void TestButtonController::OnCreate() {
  SetActive(AppController::GetInstance().EnableTestCheats());
}

void TestButtonController::OnEnable() {
  Listen(_button->OnClick, &TestButtonController::OnTestButtonClick);
}

void TestButtonController::OnTestButtonClick() {
  if (_tool == Tool::Cheats) return AppController::GetInstance().TestCheatsHelper->OpenWindow();
  GetScene().LoadScreen("windows_tester");
}

}  // namespace bw
