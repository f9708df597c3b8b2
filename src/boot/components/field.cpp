#include "boot/components/components.h"
#include "field/board_background.h"
#include "field/cell.h"
#include "field/effects/cabbage_butterfly_boom.h"
#include "field/effects/ehinus_expode_effect.h"
#include "field/effects/field_particles_controller.h"
#include "field/effects/field_shake.h"
#include "field/effects/lighting_effect.h"
#include "field/effects/lighting_effect_controller.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/animation_events_helper.h"
#include "field/items/hole.h"
#include "field/items/riders/bee.h"
#include "field/items/riders/locust.h"
#include "field/items/rock.h"
#include "field/items/spawners/hive.h"
#include "field/items/spawners/nest.h"
#include "field/items/spawners/rabbit_lair.h"
#include "field/items/spawners/snail_lair.h"
#include "field/items/tile.h"
#include "field/tile_pool_controller.h"

namespace bw {

void RegisterFieldComponents(ComponentRegistry& registry) {
  registry.Add<AnimationEventsHelper>("AnimationEventsHelper");
  registry.Add<Bee>("Bee");
  registry.Add<BoardBackground>("BoardBackground");
  registry.Add<CabbageButterflyBoom>("CabbageButterflyBoom");
  registry.Add<Cell>("Cell");
  registry.Add<EhinusExpodeEffect>("EhinusExpodeEffect");
  registry.Add<EmmiterController>("EmmiterController");
  registry.Add<FieldController>("FieldController");
  registry.Add<FieldGenerator>("FieldGenerator");
  registry.Add<FieldParticlesController>("FieldParticlesController");
  registry.Add<FieldShake>("FieldShake");
  registry.Add<Hive>("Hive");
  registry.Add<Hole>("Hole");
  registry.Add<LightingEffect>("LightingEffect");
  registry.Add<LightingEffectController>("LightingEffectController");
  registry.Add<Locust>("Locust");
  registry.Add<Nest>("Nest");
  registry.Add<RabbitLair>("RabbitLair");
  registry.Add<Rock>("Rock");
  registry.Add<SnailLair>("SnailLair");
  registry.Add<Tile>("Tile");
  registry.Add<TilePoolController>("TilePoolController");
}

}  // namespace bw
