/*
 * Registers the components of the playing field: the board, its cells and tiles, the items on
 * them, the field generator and the tile pool. The includes are grouped by the folders of the
 * items, while the calls below are sorted roughly by name, so the two lists do not line up. To
 * find out whether an item is registered, search for its class name rather than compare positions.
 */
#include "boot/components/components.h"
#include "field/board_background.h"
#include "field/cell.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/animation_events_helper.h"
#include "field/items/cargo/acorn.h"
#include "field/items/cargo/bottom_item.h"
#include "field/items/ground/back_item.h"
#include "field/items/ground/beds_item.h"
#include "field/items/ground/bush.h"
#include "field/items/ground/crop.h"
#include "field/items/hole.h"
#include "field/items/mole.h"
#include "field/items/movers/breaked.h"
#include "field/items/movers/cabbage.h"
#include "field/items/movers/cabbage_butterfly.h"
#include "field/items/movers/cannon.h"
#include "field/items/movers/creek.h"
#include "field/items/movers/crow.h"
#include "field/items/movers/sheep.h"
#include "field/items/movers/tile_breaker.h"
#include "field/items/movers/twister.h"
#include "field/items/movers/worm_fly.h"
#include "field/items/riders/bee.h"
#include "field/items/riders/locust.h"
#include "field/items/rock.h"
#include "field/items/spawners/hive.h"
#include "field/items/spawners/nest.h"
#include "field/items/spawners/rabbit_lair.h"
#include "field/items/spawners/snail_lair.h"
#include "field/items/spider.h"
#include "field/items/tile.h"
#include "field/tile_pool_controller.h"

namespace bw {

void RegisterFieldComponents(ComponentRegistry& registry) {
  // Acorn2 and Acorn are two types with two names. Acorn2 has no include named after it; its
  // declaration comes in through the field headers above.
  registry.Add<Acorn2>("Acorn2");
  registry.Add<Acorn>("Acorn");
  registry.Add<AnimationEventsHelper>("AnimationEventsHelper");
  registry.Add<BackItem>("BackItem");
  registry.Add<BedsItem>("BedsItem");
  registry.Add<Bee>("Bee");
  // The board's own parts stand among the items because of the sorting: this one, Cell,
  // FieldController, FieldGenerator, Tile and TilePoolController.
  registry.Add<BoardBackground>("BoardBackground");
  registry.Add<BottomItem>("BottomItem");
  registry.Add<Breaked>("Breaked");
  registry.Add<Bush>("Bush");
  registry.Add<Cabbage>("Cabbage");
  // A different type from CabbageButterflyBoom, which is registered with the level components.
  registry.Add<CabbageButterfly>("CabbageButterfly");
  registry.Add<Cannon>("Cannon");
  registry.Add<Cell>("Cell");
  registry.Add<Creek>("Creek");
  registry.Add<Crop>("Crop");
  registry.Add<Crow>("Crow");
  registry.Add<FieldController>("FieldController");
  registry.Add<FieldGenerator>("FieldGenerator");
  registry.Add<Hive>("Hive");
  registry.Add<Hole>("Hole");
  registry.Add<Locust>("Locust");
  registry.Add<Mole>("Mole");
  registry.Add<Nest>("Nest");
  registry.Add<RabbitLair>("RabbitLair");
  registry.Add<Rock>("Rock");
  registry.Add<Sheep>("Sheep");
  registry.Add<SnailLair>("SnailLair");
  registry.Add<Spider>("Spider");
  // Tile, TileBreaker and TilePoolController share the start of their names but are three separate
  // types, and each needs its own line.
  registry.Add<Tile>("Tile");
  registry.Add<TileBreaker>("TileBreaker");
  registry.Add<TilePoolController>("TilePoolController");
  registry.Add<Twister>("Twister");
  registry.Add<WormFly>("WormFly");
}

}  // namespace bw
