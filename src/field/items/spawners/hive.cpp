#include "field/items/spawners/hive.h"

#include "engine/animation/animator.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "field/items/riders/bee.h"
#include "field/stages/bee_stage.h"
#include "level_data/item_values.h"

namespace bw {

void Hive::SetHiveRules(const BeeHiveValue& data) {
  _bee1Posibility = data.weightBee1;
  _isTilesMode = data.steep > 0;
  SetRules(_isTilesMode ? data.steep : data.player_moves, data.count > 0 ? data.count : UNLIMITED);
}

bool Hive::UpdateHiveSpawn() {
  return CountDown(_isTilesMode ? MyFieldController->TilesDestroyedInTurn : 1);
}

Routine Hive::SpawnBee() {
  const int level = RulesRandom().Range(0.0f, 1.0f) <= _bee1Posibility ? 1 : 2;
  _animator->SetTrigger("Next");
  while (_animator->IsBusy()) co_await NextFrame();
  RestartCountdown();
  Bee* bee = MyFieldController->Stage<BeeStage>().AddBee(Coords, level);
  // A release that finds its cell taken adds no bee, and uses up none of the hive's: a level that needs them
  // all could not be won otherwise.
  if (!bee) co_return;
  bee->justFromHive = true;
  CountRelease();
}

}  // namespace bw
