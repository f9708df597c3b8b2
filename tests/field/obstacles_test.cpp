/*
 * Checks how things that lie on the board wear down and when they count for a goal: acorns,
 * boulders, bottom items, slabs, beds, crops, bushes and roots. StartWith sets up a scene with one
 * goal. A test then strikes it with a match, a line or a tool and reads the goal through Left and
 * the wear through GradeAt or the covers. Three tests hit items directly through the
 * TilesDestroyer instead, because they are about when a hit is reported: the destroyer calls back
 * once it has as many reports as it was given items.
 */
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "field/items/ground/graded_item.h"
#include "support/field_test.h"

namespace bw {
namespace {

class ObstaclesTest : public FieldTest {
 protected:
  // The scene stands above two rows of filler, which offer a move.
  void StartWith(std::string scene, TaskType goal, int count) {
    SeasonLevel level = SketchLevel(scene + "\n. . . . . .\n. . . . . .");
    level.tasks.Set(goal, count);
    Start(level);
  }

  int Left(TaskType goal) const { return Tasks().GetTaskCount(goal); }
  // The cell must hold a covered item, since the result is dereferenced unchecked.
  CoveredItem& Covered(ItemCoords cell) const { return *Field().GetBoard().Get<CoveredItem>(cell); }

  int GradeAt(ItemCoords cell, ItemLayerType layer) const {
    const GradedItem* item = Field().GetBoard().Get<GradedItem>(cell, layer);
    // A cell whose item is gone reads as grade 0, so callers can compare grades without asking
    // first whether anything is left.
    return item ? item->GetLevel() : 0;
  }

  // Matches the first three cells of the top row, with a supertile that fires along it.
  void FireTopRow() {
    // The chip that is in the corner now is turned into the supertile, so a test can call this
    // again after the previous one has been spent.
    TileAt({0, 0}).ChangeSuperType(FigureType::LongHorizontal);
    PassMove();
  }
};

TEST_F(ObstaclesTest, AMatchBesideThemPeelsBothAcornsButBreaksOnlyTheSoftOne) {
  StartWith(". . . . . .\nboulder+sand . acorn+sand . . .", TaskType::Acorn2, 3);
  PassMove();
  EXPECT_FALSE(Covered({0, 1}).IsOnSpread());
  // The word "acorn" places an Acorn2, the soft kind, and "boulder" places an Acorn, which a match
  // beside it cannot break.
  EXPECT_EQ(KindAt({2, 1}), ItemType::Acorn2);
  PassMove();
  EXPECT_EQ(KindAt({0, 1}), ItemType::Acorn);
  EXPECT_NE(KindAt({2, 1}), ItemType::Acorn2);
  EXPECT_EQ(Left(TaskType::Acorn2), 2);
}

TEST_F(ObstaclesTest, ALineBreaksABoulderAndEndsThere) {
  StartWith(". . . . boulder+slab+bed r", TaskType::Acorn, 3);
  // One line takes the boulder together with the slab and the bed beneath it, and the red chip
  // behind stays.
  FireTopRow();
  EXPECT_EQ(Left(TaskType::Acorn), 2);
  EXPECT_EQ(KindAt({5, 0}), ItemType::TileRed);
  EXPECT_EQ(Field().GetBackItem({4, 0}), nullptr);
  EXPECT_EQ(Field().GetBoard().Substrate({4, 0}), nullptr);
}

TEST_F(ObstaclesTest, AnAcornHitByALineAndAsANeighbourCountsOnceAndSparesItsBed) {
  StartWith("r+row r . acorn+bed . .\n. . r . . .", TaskType::Acorn2, 3);
  // The acorn in column 3 is next to the completed match and also in the path of the line that the
  // match fires.
  Swap({2, 1}, {2, 0});
  EXPECT_EQ(Left(TaskType::Acorn2), 2);
  EXPECT_EQ(GradeAt({3, 0}, ItemLayerType::Substrate), 1);
}

TEST_F(ObstaclesTest, AnAcornShedsItsCoversInOrderAndShieldsItsSlabMeanwhile) {
  StartWith("acorn+cocoon+net+lock+sand+crate+slab . . . . .", TaskType::Acorn2, 3);
  // The list is the order in which the covers come off. The check before each hit shows that the
  // previous hit took just one cover, so five hits go by before the sixth breaks the acorn and the
  // slab with it.
  for (const unsigned cover : {Cover::Cocoon, Cover::Net, Cover::Lock, Cover::Sand, Cover::Block}) {
    ASSERT_TRUE(Covered({0, 0}).HasCover(cover));
    Pitchfork({0, 0});
    EXPECT_FALSE(Covered({0, 0}).HasCover(cover));
    EXPECT_EQ(GradeAt({0, 0}, ItemLayerType::Back), 1);
  }
  Pitchfork({0, 0});
  EXPECT_EQ(Left(TaskType::Acorn2), 2);
  EXPECT_EQ(GradeAt({0, 0}, ItemLayerType::Back), 0);
}

TEST_F(ObstaclesTest, ALocustTakesTheHitForItsAcorn) {
  StartWith("acorn+locust . . . . .", TaskType::Acorn2, 3);
  Pitchfork({0, 0});
  EXPECT_EQ(KindAt({0, 0}), ItemType::Acorn2);
  EXPECT_FALSE(Covered({0, 0}).UnderBlockade());
}

TEST_F(ObstaclesTest, EachBottomItemCountsForItsOwnGoalWhenItIsBroughtDown) {
  const std::pair<std::string, TaskType> cases[] = {{"jar", TaskType::BottomItem},
                                                    {"manure", TaskType::Manure},
                                                    {"bailer", TaskType::Bailer},
                                                    {"glove", TaskType::Glove},
                                                    {"hose", TaskType::Hose}};
  for (const auto& [word, goal] : cases) {
    StartWith(word + " . . . . .", goal, 2);
    // The board has three rows, so the item needs two matches beneath it: the first lowers it to
    // row 1, the second to row 2, where it is collected.
    PassMove({0, 2});
    EXPECT_EQ(Left(goal), 2) << word;
    PassMove({0, 2});
    EXPECT_EQ(Left(goal), 1) << word;
  }
}

TEST_F(ObstaclesTest, AMatchBesideABottomItemOpensItsCrateButNotItsNet) {
  StartWith(". . . . . .\njar+crate2 . glove+net . . .", TaskType::BottomItem, 2);
  PassMove();
  EXPECT_EQ(Covered({0, 1}).GetUpperBlockState(), 1);
  PassMove();
  EXPECT_FALSE(Covered({0, 1}).UnderBlockade());
  EXPECT_TRUE(Covered({2, 1}).IsOnNet());
  Plow({2, 0});
  EXPECT_EQ(Field().GetTileCount(ItemType::Glove), 0) << "freed, it falls through the plowed column";
  // The jar has lost its crate but is not yet at the bottom, and the glove counts for another
  // goal.
  EXPECT_EQ(Left(TaskType::BottomItem), 2);
}

TEST_F(ObstaclesTest, AcornsAndBottomItemsDropIn) {
  SeasonLevel level = SketchLevel(". . . . . .\n. . . . . .\n. . . . . .");
  // The level places neither item, so whatever is counted below has dropped in, and the maximum of
  // 1 holds it to one of each.
  level.generator.dropCount = level.generator.max = {{DropItemType::Acorn, 1}, {DropItemType::Glove, 1}};
  Start(level);
  PassMove();
  EXPECT_EQ(Field().GetTileCount(ItemType::Acorn), 1);
  EXPECT_EQ(Field().GetTileCount(ItemType::Glove), 1);
}

TEST_F(ObstaclesTest, ABrokenCellThatTheLevelPlacesIsOneAndThePlowDigsOutTheSlabBeneath) {
  StartWith("breaker+slab . . . . .", TaskType::BackItem, 1);
  EXPECT_EQ(KindAt({0, 0}), ItemType::Breaked);
  Plow({0, 0});
  EXPECT_EQ(Field().GetBackItem({0, 0}), nullptr);
  EXPECT_EQ(Left(TaskType::BackItem), 0);
}

TEST_F(ObstaclesTest, ASlabCountsWhenItsLastGradeGoes) {
  StartWith("slab2 . . slab . .", TaskType::BackItem, 2);
  PassMove();
  // The match covers columns 0 to 2, so the slab in column 3 is never hit and the goal can fall by
  // one at most.
  EXPECT_EQ(GradeAt({0, 0}, ItemLayerType::Back), 1);
  EXPECT_EQ(Left(TaskType::BackItem), 2);
  PassMove();
  EXPECT_EQ(Field().GetBackItem({0, 0}), nullptr);
  EXPECT_EQ(Left(TaskType::BackItem), 1);
}

TEST_F(ObstaclesTest, OnlyLinesCutABushAndTheyEndAtIt) {
  StartWith(". . . . bush2 r\nbush . . . . .", TaskType::Acorn, 1);
  FireTopRow();
  EXPECT_EQ(GradeAt({4, 0}, ItemLayerType::Main), 1);
  FireTopRow();
  EXPECT_NE(KindAt({4, 0}), ItemType::Bush);
  // The line stops at the bush even in the shot that removes it.
  EXPECT_EQ(KindAt({5, 0}), ItemType::TileRed);
  // This bush was directly below both matches, and a match beside a bush does not cut it.
  EXPECT_EQ(GradeAt({0, 1}, ItemLayerType::Main), 1);
}

TEST_F(ObstaclesTest, ACropComesUpWithItsLastBed) {
  StartWith("carrot3x2+bed bed bed . . .\nbed bed bed3 . . .", TaskType::Crop, 2);
  // The first match clears the beds of row 0. In row 1 the bed3 needs three matches, and until the
  // last of them the crop stays put, although its other five cells are bare.
  PassMove();
  for (const int grade : {2, 1}) {
    PassMove({0, 1});
    EXPECT_EQ(GradeAt({2, 1}, ItemLayerType::Substrate), grade);
    EXPECT_EQ(Left(TaskType::Crop), 2);
  }
  PassMove({0, 1});
  EXPECT_EQ(Left(TaskType::Crop), 1);
  // The crop fills six cells but counts once, and all of them have to be released.
  for (const ItemCoords cell : ROW_BY_ROW) EXPECT_EQ(Field().GetBoard().SubstrateBack(cell), nullptr);
}

TEST_F(ObstaclesTest, TwoHitsInOneDestructionAreBothReportedAndCountOnce) {
  const std::tuple<std::string, ItemLayerType, TaskType> cases[] = {
      {"bed", ItemLayerType::Substrate, TaskType::None},
      {"bush", ItemLayerType::Main, TaskType::None},
      {"slab", ItemLayerType::Back, TaskType::BackItem},
      {"beet+bed", ItemLayerType::SubstrateBack, TaskType::Crop}};
  for (const auto& [word, layer, goal] : cases) {
    // A case without a goal of its own gets an acorn goal, which its hits leave alone.
    StartWith(word + " . . rock rock .", goal == TaskType::None ? TaskType::Acorn : goal, 5);
    // The reference is taken before the hits, as it is what tells afterwards that the item itself
    // has been destroyed.
    const Ref<BaseItem> item = Field().GetBoard().At(layer, {0, 0});
    // Two reports are expected, and both have to come from the one item.
    bool isDone = false;
    TilesDestroyer& destroyer = Field().Destroyer();
    // The two rocks only set the number of expected reports to two; nothing hits them.
    destroyer.PrepareDestroySequence({Field().GetBaseItem({3, 0}), Field().GetBaseItem({4, 0})},
                                     [&] { isDone = true; });
    item->Damage(destroyer);
    item->Damage(destroyer);
    game->Wait(1);
    EXPECT_TRUE(isDone) << word;
    EXPECT_FALSE(item) << word;
    // A goal that the level does not have reads as 0; the others go from 5 to 4 in spite of the
    // two hits.
    EXPECT_EQ(Left(goal), goal == TaskType::None ? 0 : 4) << word;
  }
}

TEST_F(ObstaclesTest, ABushWeighsEveryHitOfItsPauseBeforeItReports) {
  StartWith("bush2 . . rock rock .", TaskType::Acorn, 5);
  const Ref<BaseItem> bush = Field().GetBaseItem({0, 0});
  bool isDone = false;
  TilesDestroyer& destroyer = Field().Destroyer();
  destroyer.PrepareDestroySequence({Field().GetBaseItem({3, 0}), Field().GetBaseItem({4, 0})},
                                   [&] { isDone = true; });
  bush->Damage(destroyer);
  // A hit is reported about 0.1 seconds after it lands. The second comes at 0.05, so at 0.12 the
  // first report is in and the second, due at about 0.15, is still to come.
  game->Wait(0.05f);
  bush->Damage(destroyer);
  // The first report already sees the second hit, and takes the bush off the board.
  game->Wait(0.07f);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(Field().GetBaseItem({0, 0}), nullptr);
  game->Wait(1);
  EXPECT_TRUE(isDone);
  // The object outlives its place on the board until its second report is made, and is destroyed
  // only then.
  EXPECT_FALSE(bush);
}

TEST_F(ObstaclesTest, ABedReportsItsLastTwoGradesWhenTheirAnimationEnds) {
  const struct {
    std::string word;
    bool animated;
  } cases[] = {{"bed3", false}, {"bed2", true}, {"bed", true}};
  for (const auto& test : cases) {
    StartWith(test.word + " . . rock . .", TaskType::Acorn, 5);
    BaseItem& bed = *Field().GetBoard().Substrate({0, 0});
    const Ref<Animator> animator = bed.GetNode().GetComponent<Animator>();
    bool isDone = false;
    TilesDestroyer& destroyer = Field().Destroyer();
    destroyer.PrepareDestroySequence({Field().GetBaseItem({3, 0})}, [&] { isDone = true; });
    bed.Damage(destroyer);
    bool wasAnimated = false;
    const double start = Time::SinceStart();
    // The limit of one second turns a report that never comes into a failed check instead of an
    // endless loop.
    while (!isDone && Time::SinceStart() - start < 1) {
      // This is read before the step, while the bed still owes its report and so still exists.
      // After the loop a bed of grade 1 may be gone, which is why the reference is tested first
      // there.
      wasAnimated |= animator->IsBusy();
      game->Step();
    }
    const double waited = Time::SinceStart() - start;
    EXPECT_TRUE(isDone) << test.word;
    EXPECT_EQ(wasAnimated, test.animated) << test.word;
    // Reported in the frame in which the animation ended, or else after the pause of the hit.
    EXPECT_FALSE(animator && animator->IsBusy()) << test.word;
    EXPECT_NEAR(waited, test.animated ? 0.3 : 0.1, 0.05) << test.word;
  }
}

TEST_F(ObstaclesTest, ARootTakesTwelveHitsWhateverLiesUnderIt) {
  StartWith("r+root1 acorn+root2 . . . .\njar+root3 g+root4 . . . .", TaskType::Root, 2);
  for (const ItemCoords cell : {ItemCoords{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    for (int hit = 0; hit < 3; ++hit) {
      // The goal has to hold through all twelve hits, three for each quarter, and falls only after
      // the last.
      EXPECT_EQ(Left(TaskType::Root), 2);
      Pitchfork(cell);
      game->Wait(0.2f);
    }
  }
  EXPECT_EQ(Left(TaskType::Root), 1);
  EXPECT_EQ(Tasks().GetPoints(), 4 * 2500);
  EXPECT_FALSE(Covered({1, 0}).IsOnRoot());
}

TEST_F(ObstaclesTest, OneDestructionWearsARootQuarterOnce) {
  for (const std::string word : {"acorn", "boulder", "jar"}) {
    StartWith("r+row r . " + word + "+root1 . .\n. . r . . .", TaskType::Root, 1);
    Swap({2, 1}, {2, 0});
    // A fresh quarter takes three hits. The line and the match beside it strike together and use
    // up one, so 2 are left and not 1.
    EXPECT_EQ(Covered({3, 0}).GetRootLevel(), 2) << word;
  }
}

TEST_F(ObstaclesTest, ARootThatReachesOffTheFieldIsNeverFinished) {
  // Quarter 4 is the lower right one, so in this corner the other three would lie outside the
  // board.
  StartWith("r+root4 . . . . .", TaskType::Root, 1);
  // Three hits wear the quarter out, and the fourth shows that further ones do not finish the root
  // either.
  for (int hit = 0; hit < 4; ++hit) Pitchfork({0, 0});
  EXPECT_TRUE(Covered({0, 0}).IsRootFullDamaged());
  EXPECT_EQ(Left(TaskType::Root), 1);
}

}  // namespace
}  // namespace bw
