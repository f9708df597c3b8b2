/*
 * Draws and harvests a vegetable that spans several cells, which are worked out from its type and
 * its own cell whenever they are needed. Damage starts the harvest once, and OnHitPlayed finishes
 * it with the goal report, the effects and the removal of the node.
 */
#include "field/items/ground/crop.h"

#include <algorithm>
#include "app/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

void Crop::SetType(CropType cropType) {
  _cropType = cropType;
  RefreshGraphics();
}

std::vector<ItemCoords> Crop::GetCoords() const {
  return FieldTools::GetCropCells(_cropType, Coords);
}

bool Crop::UnderBlockade() const {
  const Board& board = MyFieldController->GetBoard();
  return std::ranges::any_of(GetCoords(),
                             [&board](ItemCoords cell) { return board.Substrate(cell) != nullptr; });
}

void Crop::RefreshGraphics() {
  // Relies on the last cell being the far corner. A span of {1, 1} gives a picture two cells wide
  // and high, its centre moved by half the span.
  const ItemCoords span = GetCoords().back() - Coords;
  Node& picture = MainSprite->GetNode();
  picture.position = GetLocalPosition(span) / 2;
  picture.size = Vec2{static_cast<float>(span.I + 1), static_cast<float>(span.J + 1)} * CELL_SIZE;
  MainSprite->SetPicture("Crop_" + std::string(NameOf(_cropType)));
}

void Crop::Damage(TilesDestroyer& destroyer) {
  constexpr float PULL_TIME = 0.1f;
  // A hit that comes while the crop is being pulled is answered at once as not destroying, so only
  // the first one harvests.
  if (std::exchange(_inDamage, true)) return destroyer.OnSingleTileDamaged(*this, false);
  destroyer.ReportAfter(PULL_TIME, *this, true);
}

void Crop::OnHitPlayed() {
  SoundManager::PlaySound(SoundType::CropHarvest);
  MyFieldController->TaskController->ReportCropDestroyed(Coords, _cropType);
  for (const ItemCoords cell : GetCoords()) MyFieldController->ParticlesController->Emit("Clods", cell, 4);
  GetNode().Destroy();
}

}  // namespace bw
