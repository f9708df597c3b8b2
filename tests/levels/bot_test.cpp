#include "harness/bot/bot.h"

#include "app/app_controller.h"
#include "engine/services.h"
#include "harness/bot/autoplay.h"
#include "support/field_test.h"

namespace bw {
namespace {

using BotTest = FieldTest;

// Each board has one match on its left and one on its right, and no other.
TEST_F(BotTest, TakesTheMatchThatServesTheGoal) {
  struct Case {
    const char* onTheRight;
    const char* above;
    TaskType goal;
  };
  for (const Case& test : {Case{"g", "#", TaskType::TileGreen},
                           {"g+slab1", "#", TaskType::BackItem},
                           {"g+bomb3", "#", TaskType::TileRed},
                           {"g+worm2", "#", TaskType::UpperItem2},
                           {"g", "jar", TaskType::BottomItem},
                           {"g", "mole", TaskType::Mole},
                           {"g", "crow", TaskType::Crow},
                           {"g", "acorn", TaskType::Acorn2}}) {
    SCOPED_TRACE(NameOf(test.goal));
    SeasonLevel level = SketchLevel(std::string("# # # # # # ") + test.above + "\n" +  //
                                    "r r b # y g " + test.onTheRight + "\n" +          //
                                    "# # r # g # #");
    level.tasks.Set(test.goal, 5);
    Start(level);
    for (uint64_t seed = 0; seed < 5; ++seed) EXPECT_EQ(Bot(seed).ChooseMove(Field())->from.I, 4);
  }
}

TEST_F(BotTest, ThinkingLeavesTheGamesDrawsAlone) {
  Start("r r . r . . .\n. . . . . . .\n. . . . . . .");
  Random before = RulesRandom();
  EXPECT_TRUE(Bot(1).ChooseMove(Field()));
  EXPECT_TRUE(Bot(1, Bot::Style::Random).ChooseMove(Field()));
  EXPECT_EQ(RulesRandom().Next(), before.Next());
}

TEST_F(BotTest, TellsADeadEnd) {
  Start("r g b\nb y r");
  Bot bot;
  EXPECT_EQ(Autoplay(*game, bot), PlayEnd::DeadEnd);
}

// The monkey met this: a load under way when play begins takes the field away in a frame the bot waits for.
TEST_F(BotTest, StopsWhenTheLevelIsLeftUnderIt) {
  Start("r r . r . . .\n. . . . . . .\n. . . . . . .");
  AppController::GetInstance().LoadSceneAsync(AppController::MAP_SCENE_NAME);
  Bot bot;
  EXPECT_EQ(Autoplay(*game, bot), PlayEnd::Left);
}

}  // namespace
}  // namespace bw
