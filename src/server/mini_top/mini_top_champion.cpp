/*
 * Fills three podium columns from the sorted ranking and starts their growth one after another.
 * Each column keeps its own progress, so starting the routine again lets a column go on from where
 * it stood.
 */
#include "server/mini_top/mini_top_champion.h"

#include "engine/scene/binder.h"
#include "server/mini_top/ui_champion_column.h"

namespace bw {
namespace {

constexpr float SECONDS_BETWEEN_COLUMNS = 0.5f;

}  // namespace

void MiniTopChampion::Bind(Binder& bind) {
  bind.Child(_columns[0], "First");
  bind.Child(_columns[1], "Second");
  bind.Child(_columns[2], "Third");
}

// Another window that covers the podium stops its rise halfway.
void MiniTopChampion::OnEnable() {
  if (!Persons().empty()) StartRoutine(Rise());
}

void MiniTopChampion::RefreshGraphics() {
  // Init leaves at least three persons here, since dummies fill the gaps: without friends, the
  // player and dummies 1 and 2.
  for (size_t place = 0; place < _columns.size(); ++place) _columns[place]->Initialize(Persons()[place]);
  StartRoutine(Rise());
}

Routine MiniTopChampion::Rise() {
  co_await NextFrame();
  // Third place starts first, second 0.5 s later and first after 1 s.
  for (auto column = _columns.rbegin(); column != _columns.rend(); ++column) {
    (*column)->StartAnimation();
    co_await Seconds(SECONDS_BETWEEN_COLUMNS);
  }
}

void MiniTopChampion::OnAvatarLoaded(const std::string& id, const PicturePtr& picture) {
  for (const auto& column : _columns) column->OnAvatarLoaded(id, picture);
}

}  // namespace bw
