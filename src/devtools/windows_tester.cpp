/*
 * Offers a button for each listed kind of window and opens the kind that is pressed. OnStart makes
 * the buttons; OnButtonPressed shows the window first and then gives test values to a few kinds,
 * since their Init methods belong to the window's own class. Exit returns to the menu scene.
 */
#include "devtools/windows_tester.h"

#include "app/app_controller.h"
#include "devtools/cheats/cheat_rows.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "events/flower/flower_event_reward_window.h"
#include "events/gift/everyday_gift_window.h"
#include "level/windows/end_moves_window.h"
#include "progress/game_constants.h"
#include "ui/rewards/item_found_window.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void WindowsTester::Bind(Binder& bind) {
  bind.Child(_content, "Content");
  bind.Child(_windowPoint, "WindowPoint");
  bind.Child(_exitButton, "Exit");
}

void WindowsTester::OnEnable() {
  Listen(_exitButton->OnClick, [] { GetScene().LoadScreen(AppController::MENU_SCENE_NAME); });
}

void WindowsTester::OnStart() {
  // Set before the buttons exist, so the first window opened already uses this screen's point.
  WindowsController::GetInstance().SetWindowPoint(_windowPoint->position);
  for (const auto& kind : MembersOf<WindowType>()) {
    // The kind is copied into the callback because the loop variable is gone by the time of a
    // press.
    Instantiate<ButtonUI>("devtools/window_button", *_content)
        .Initialise(std::string(kind.name), [type = kind.value] { OnButtonPressed(type); });
  }
}

void WindowsTester::OnButtonPressed(WindowType type) {
  BaseWindow& window = *WindowsController::GetInstance().ShowWindow(type);
  switch (type) {
    case WindowType::Info:
      // The casts here are to references, so a window of another class throws std::bad_cast
      // instead of giving a null pointer.
      return dynamic_cast<InfoWindow&>(window).Init(LangElement::NoInternetHeader,
                                                    LangElement::NoInternetMessage);
    case WindowType::EndMoves: {
      AdditionalMovesInfo offer;
      offer.price = 270;
      offer.movesCount = 5;
      return dynamic_cast<EndMovesWindow&>(window).Init(offer, {{TaskType::Acorn, 4}}, nullptr);
    }
    case WindowType::EverydayGift:
      return dynamic_cast<EverydayGiftWindow&>(window).Init(1);
    case WindowType::ItemFound:
      return dynamic_cast<ItemFoundWindow&>(window).Init(3);
    case WindowType::FlowerEventReward:
      return dynamic_cast<FlowerEventRewardWindow&>(window).Init(0);
    default:
      return;
  }
}

}  // namespace bw
