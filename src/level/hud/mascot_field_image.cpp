/*
 * Shows one of three mascot pictures, switched by the task controller's events for moves and for
 * the win.
 */
#include "level/hud/mascot_field_image.h"

#include "engine/scene/binder.h"
#include "level/task_controller.h"

namespace bw {

void MascotFieldImage::Bind(Binder& bind) {
  bind.Anywhere(_taskController, "TaskController");
  bind.Child(_usualSprite, "Usual");
  bind.Child(_loseSprite, "Lose");
  bind.Child(_winSprite, "Win");
}

void MascotFieldImage::OnEnable() {
  Listen(_taskController->OnMovesChanged, [this](int moves) {
    // The mood follows the count both ways, so moves gained above FEW_MOVES bring the usual
    // picture back.
    SetMode(moves <= TaskController::FEW_MOVES ? MascotMode::Lose : MascotMode::Usual);
  });
  Listen(_taskController->OnLevelWin, [this] { SetMode(MascotMode::Win); });
}

void MascotFieldImage::SetMode(MascotMode mode) {
  _usualSprite->SetActive(mode == MascotMode::Usual);
  _loseSprite->SetActive(mode == MascotMode::Lose);
  _winSprite->SetActive(mode == MascotMode::Win);
}

}  // namespace bw
