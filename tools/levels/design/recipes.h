#pragma once

// How each mechanic is laid on a draft: its cells, its settings and its goal. What makes each of them sound
// is told in docs/mechanics. They throw Misfit when the board has no room.
namespace bw {

class Draft;

namespace Recipes {

// The levels from which the variants of a mechanic appear.
inline constexpr int MANURE_LEVEL = 301;
inline constexpr int GLOVE_LEVEL = 341;
inline constexpr int HOSE_LEVEL = 401;
inline constexpr int BAILER_LEVEL = 441;
inline constexpr int READY_NETS_LEVEL = 686;
inline constexpr int TWO_BUTTERFLIES_LEVEL = 1421;
inline constexpr int DEEP_BEDS_LEVEL = 3041;

// In obstacle_recipes.cpp.
void Creeks(Draft& draft);
void Rocks(Draft& draft);
void Roots(Draft& draft);
void Bushes(Draft& draft);
void Crops(Draft& draft);
void Slabs(Draft& draft);
void Crates(Draft& draft);
void Locks(Draft& draft);
void Sand(Draft& draft);
void Cocoons(Draft& draft);
void Acorns(Draft& draft);
void Boulders(Draft& draft);
void BottomItems(Draft& draft);
void Supertiles(Draft& draft);

// In creature_recipes.cpp.
void Sheep(Draft& draft);
void Butterflies(Draft& draft);
void Crows(Draft& draft);
void Cannons(Draft& draft);
void Spiders(Draft& draft);
void Bees(Draft& draft);
void Locusts(Draft& draft);
void Snails(Draft& draft);
void Rabbits(Draft& draft);
void Moles(Draft& draft);
void Breakers(Draft& draft);
void Twisters(Draft& draft);
void Explosives(Draft& draft);
void RedBugs(Draft& draft);

}  // namespace Recipes
}  // namespace bw
