/*
 * Plays the tutorials by doing what the shown hand asks, and checks the tips, the free booster and
 * the end. Open reads a hand-made board from its source file and passes it to OpenAs, which puts
 * it into the season and starts it. Follow walks through a tutorial's steps, and DoAsTheHandShows
 * carries out one cue and waits for the next. Other tests stray from the hand, with a fruitless
 * swap, another move, another booster or an early win.
 */
#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "level/tutorials/field_tutorials_contoller.h"
#include "level/tutorials/tutorial_cue.h"
#include "level/tutorials/tutorial_level_data.h"
#include "level_data/level_loader.h"
#include "level_data/seasons_json_parser.h"
#include "level_test.h"
#include "platform/files.h"

namespace bw {
namespace {

// The path is relative to the folder that holds the assets folder, because the tools folder lies
// beside it. A file that cannot be read throws at value().
Json ReadSource(const std::string& path) {
  return Json::Parse(Files::Read(Files::Join(Files::FolderOf(Files::FindAssetsFolder()), path)).value());
}

// Plays the hand-made files themselves, so that a changed board is checked before the seasons are made anew.
class TutorialsTest : public LevelTest {
 protected:
  TutorialsTest() {
    options.fps = 20;
    calmFiller = false;
  }

  void Open(int number) {
    Json source = ReadSource(Format("tools/levels/handmade/level_{0:0000}.json", number));
    source.Set("moves", 20).Set("bronze", 1000).Set("silver", 2000).Set("gold", 3000);
    OpenAs(number, SeasonsJsonParser::ParseLevel(source));
  }

  // Fills all twenty places of the season with the same level, so the number's place in it does
  // not matter. The season follows from the number: 12 gives 11 / 20 + 1 = 1, and 50 gives 49 / 20
  // + 1 = 3.
  void OpenAs(int number, const SeasonLevel& level) {
    // Keeps a running game, so that a test can change assets before the launch or open a second
    // level.
    if (!game) StartGame();
    Season season;
    season.number = (number - 1) / 20 + 1;
    season.levels.assign(20, level);
    AppController::GetInstance().GetLevelLoader().OverrideSeason(std::move(season));
    StartLevel(*game, number);
    game->Settle();
    game->Wait(0.5f);
  }

  FieldTutorialsContoller& Tutorials() const { return *Field().TutorialsContoller; }
  bool Says(LangElement element) const { return Shows(LangManager::GetText(element)); }

  // A button goes before a target cell, and a cell before a swap. Afterwards it waits up to 30
  // seconds for the next cue or the end of the tutorial.
  void DoAsTheHandShows(const TutorialCue& cue) {
    if (cue.button) {
      game->TapAt(cue.button->WorldPosition());
    } else if (cue.target) {
      TapCell(*game, *cue.target);
    } else {
      ASSERT_TRUE(cue.swap) << "the hand shows nothing";
      const int used = Tasks().UsedSteps;
      Swap(cue.swap->from, cue.swap->to);
      EXPECT_EQ(Tasks().UsedSteps, used + 1) << "the swap made no match";
    }
    ASSERT_TRUE(
        game->WaitUntil([this] { return Tutorials().ShownCue() || Tutorials().IsTutorialComplete(); }, 30));
    game->Wait(0.5f);
  }

  void Follow(const FieldTutorial& tutorial) {
    for (const TutorialStepObject& step : tutorial.Steps) {
      ASSERT_NE(Tutorials().ShownCue(), nullptr);
      // A copy, because its swap may be replaced below and the shown cue can vanish while it is
      // acted on.
      TutorialCue cue = *Tutorials().ShownCue();
      EXPECT_TRUE(Says(step.Tip)) << NameOf(step.Tip);
      const bool isFirst = &step == &tutorial.Steps.front();
      if (isFirst && step.HintCoords.size() == 2) {
        EXPECT_EQ(cue.swap, (CellSwap{step.HintCoords[0], step.HintCoords[1]}));
      }
      // Once in a long while a cascade takes away what a later step is about. Then any move goes on.
      if (!isFirst && !step.Subjects.empty() && cue.litCells.empty())
        cue.swap = Field().Moves().CheckPossibleMovesUnforced();
      // A fatal failure in the helper returns from the helper alone; this stops the loop as well.
      ASSERT_NO_FATAL_FAILURE(DoAsTheHandShows(cue));
    }
    EXPECT_TRUE(Tutorials().IsTutorialComplete());
    EXPECT_TRUE(Says(tutorial.PostMessage));
    game->Wait(2);
    EXPECT_FALSE(Says(tutorial.PostMessage));
  }
};

class EveryTutorialTest : public TutorialsTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTutorialTest, EndsWhenTheHandIsFollowed) {
  options.seed = GetParam();
  const Json tutorials =
      ReadSource("assets/templates/level/tutorials/tutorials.json")["FieldTutorialsContoller"];
  for (const TutorialLevelData& row : TutorialLevelData::All()) {
    const std::string_view name = NameOf(row.GetTutorialType());
    SCOPED_TRACE(name);
    Open(row.GetReadableLevel());
    Follow(FieldTutorial(tutorials[name]));
  }
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, EveryTutorialTest, testing::Range(1, 5));

TEST_F(TutorialsTest, TheLevelBeforeTeachesNothing) {
  OpenAs(50, SketchLevel("r r . r \n . . . ."));
  EXPECT_FALSE(Tutorials().GetTutorialExists());
  EXPECT_TRUE(Tutorials().IsTutorialComplete());
}

TEST_F(TutorialsTest, ALevelWhoseTutorialIsMissingRunsNone) {
  StartEngine();
  // The edit comes after the engine's start and before the launch, so that the game reads the
  // changed file.
  AssetJson("templates/level/tutorials/tutorials.json")
      .Edit("FieldTutorialsContoller")
      .Set("BonusSingle", Json());
  game->LaunchToMenu();
  Open(12);
  ExpectError("tutorial BonusSingle");
  EXPECT_FALSE(Tutorials().GetTutorialExists());
  EXPECT_TRUE(Tutorials().IsTutorialComplete());
}

TEST_F(TutorialsTest, AFruitlessSwapBringsTheSameStepBack) {
  Open(1);
  SwapCells(*game, {1, 3}, {2, 3});
  // The hand goes away during the swap and returns with the same tip once the field is at rest.
  EXPECT_TRUE(game->WaitUntil([this] { return !Tutorials().ShownCue(); }, 1));
  Rest();
  ASSERT_NE(Tutorials().ShownCue(), nullptr);
  EXPECT_EQ(Tutorials().ShownCue()->tip, LangElement::tutorial_1);
  EXPECT_TRUE(TileAt({3, 2}).IsJumpAnimPlaying());
}

TEST_F(TutorialsTest, AnyMoveIsAllowedAndTheHandFindsAnother) {
  Open(1);
  // The move that the second step was going to show.
  Swap({6, 3}, {5, 3});
  EXPECT_EQ(Tasks().UsedSteps, 1);
  ASSERT_NE(Tutorials().ShownCue(), nullptr);
  EXPECT_EQ(Tutorials().ShownCue()->tip, LangElement::tutorial_45);
  // Copied, since the shown cue can change while the helper still reads its argument.
  DoAsTheHandShows(TutorialCue(*Tutorials().ShownCue()));
  EXPECT_TRUE(Tutorials().IsTutorialComplete());
}

TEST_F(TutorialsTest, TheTaughtBoosterIsFreeAndIsPointedAtUntilItIsArmed) {
  Open(12);
  const int stock = UserDataHolder::GetBonus(BonusTypes::SingleTile);
  Follow(FieldTutorial(ReadSource(
      "assets/templates/level/tutorials/tutorials.json")["FieldTutorialsContoller"]["BonusSingle"]));
  EXPECT_EQ(UserDataHolder::GetBonus(BonusTypes::SingleTile), stock);

  // Opened again to play a move instead of pressing the booster: the tip that asks to select it
  // must still be shown.
  Open(12);
  const CellSwap move = Field().Moves().CheckPossibleMovesUnforced().value();
  Swap(move.from, move.to);
  ASSERT_NE(Tutorials().ShownCue(), nullptr);
  EXPECT_EQ(Tutorials().ShownCue()->tip, LangElement::TutorialSelect);
}

TEST_F(TutorialsTest, TheHandKeepsOutOfTheWayOfAnotherBooster) {
  Open(12);
  Press("Tornado");
  EXPECT_EQ(Tutorials().ShownCue(), nullptr);
  Press("Cancel");
  EXPECT_FALSE(Tutorials().IsTutorialComplete()) << "a tornado put away has ended no use";
  ASSERT_NE(Tutorials().ShownCue(), nullptr);
  EXPECT_TRUE(Tutorials().ShownCue()->button);
}

TEST_F(TutorialsTest, ABoardWithoutMovesIsShuffled) {
  // No swap makes three here: each colour lies in columns two apart, so neither a row nor a column
  // can be completed.
  OpenAs(1, SketchLevel(R"(r g b y
                           b y r g
                           r g b y
                           b y r g)"));
  Rest();
  EXPECT_TRUE(Field().Moves().CheckPossibleMovesUnforced());
  ASSERT_NE(Tutorials().ShownCue(), nullptr);
  EXPECT_TRUE(Tutorials().ShownCue()->swap);
}

TEST_F(TutorialsTest, AWinEndsItWithoutAWord) {
  SeasonLevel level = SketchLevel("r r . r \n . . . .");
  level.tasks = {{TaskType::TileRed, 3}};
  OpenAs(1, level);
  // Meets the goal at once, so neither the next tip nor the closing words may appear.
  Swap({3, 0}, {2, 0});
  game->Wait(0.5f);
  EXPECT_TRUE(Tutorials().IsTutorialComplete());
  EXPECT_FALSE(Says(LangElement::tutorial_45) || Says(LangElement::tutorial_1_end));
}

}  // namespace
}  // namespace bw
