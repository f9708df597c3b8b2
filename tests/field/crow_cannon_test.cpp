/*
 * Checks crows, which leave after enough hits unless a quiet move lets them recover, and cannons,
 * which put worms on chips and lose lives when hit. Several hits in one move can drive a crow off
 * at once, yet they cost a cannon a single life. Worms fired by cannons are reused from a small
 * pool and change the worm goal.
 */
#include "engine/scene/node.h"
#include "field/items/movers/cannon.h"
#include "field/items/movers/crow.h"
#include "field/items/movers/worm_fly.h"
#include "support/field_test.h"

namespace bw {
namespace {

class CrowTest : public FieldTest {
 protected:
  void StartWithGoal(std::string_view grid) {
    SeasonLevel level = SketchLevel(grid);
    level.tasks[TaskType::Crow] = 5;
    Start(level);
  }
};

TEST_F(CrowTest, RecoversAfterAQuietMoveAndLeavesAfterTwoHitsInARow) {
  StartWithGoal(R"(.    . . . .
                   crow . . . .
                   .    . . . .
                   .    . . . .)");
  const Crow& crow = *Field().GetBoard().Get<Crow>({0, 1});
  PassMove();
  EXPECT_TRUE(crow.IsStunned());
  // One column to the right, this match misses the crow. The earlier hit is forgotten, so two more
  // in a row are needed.
  PassMove({1, 0});
  EXPECT_FALSE(crow.IsStunned());
  PassMove();
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Crow), 5);
  PassMove();
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Crow), 4);
  EXPECT_EQ(Field().GetTileCount(ItemType::Crow), 0);
}

// The swap matches on two sides of the target, and fires a line through it.
std::string ThreeHitsOn(const std::string& target) {
  // After the swap the top row reads r r r, and its middle chip, right above the target, carries
  // the column.
  return "r r+column g . . .\n. " + target + " r . . .\n. . g . . .\n. . . . . .";
}

TEST_F(CrowTest, AThirdHitDoesNotCountItAgain) {
  StartWithGoal(ThreeHitsOn("crow"));
  Swap({2, 0}, {2, 1});
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Crow), 4);
}

using CannonTest = FieldTest;

TEST_F(CannonTest, HitsThatComeTogetherTakeOneLife) {
  Start(ThreeHitsOn("cannon2"));
  Swap({2, 0}, {2, 1});
  EXPECT_EQ(Field().GetBoard().Get<Cannon>({1, 1})->GetLives(), 1);

  Start(ThreeHitsOn("cannon1"));
  Swap({2, 0}, {2, 1});
  EXPECT_EQ(Field().GetTileCount(ItemType::Cannon), 0);
}

TEST_F(CannonTest, TheGoalFollowsTheWormsOnTheField) {
  for (const auto& [cannons, worms] : {std::pair{"cannon3 cannon3", 4}, {". .", 2}}) {
    // The goal of 9 is cut to the worms there are: two from the sketch and one fired by each
    // cannon. The worm2 is a red bug, which does not count and which the cannons leave alone.
    SeasonLevel level = SketchLevel(std::string(". . . . .\n. . . . .\nworm1 worm1 worm2 ") + cannons);
    level.tasks[TaskType::UpperItem1] = 9;
    Start(level);
    PassMove();
    EXPECT_EQ(Tasks().GetTaskCount(TaskType::UpperItem1), worms);
    EXPECT_TRUE(TileAt({2, 2}).IsWithRedBug());
  }
}

TEST_F(CannonTest, TheWormsComeFromAPoolOfOneMoreThanThereAreCannons) {
  // Walks the whole node tree, so pooled worms that are not in use are counted too.
  const auto countWorms = [this] {
    int worms = 0;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      if (node.GetComponent<WormFly>()) ++worms;
      for (const auto& child : node.Children()) visit(*child);
    };
    visit(Field().GetNode());
    return worms;
  };
  Start(". . . . .\n. . . . .\n. . . cannon3 cannon3");
  EXPECT_EQ(countWorms(), 3);
  PassMove();
  EXPECT_EQ(std::ranges::count_if(Field().GetBoard().All<Tile>(ROW_BY_ROW), &Tile::IsWithWorm), 2);
  for (int move = 0; move < 2; ++move) PassMove();
  EXPECT_EQ(countWorms(), 3);
}

TEST_F(CannonTest, ACannonWithNoChipLeftHoldsItsFire) {
  // Four chips stand against five cannons: each chip takes one worm, and the fifth cannon finds no
  // target.
  Start(". . . . #\n# # # # #\ncannon1 cannon1 cannon1 cannon1 cannon1");
  PassMove();
  for (const Tile* tile : Field().GetBoard().All<Tile>(ROW_BY_ROW)) EXPECT_TRUE(tile->IsWithWorm());
}

}  // namespace
}  // namespace bw
