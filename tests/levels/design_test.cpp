/*
 * Checks level design without playing: the flaws that FindFlaws reports, repeats between levels,
 * the choice of mechanics, the designer's drafts and the built-in levels. The flaw tests start
 * from a small sound level, change a few keys and expect a single message, which shows that the
 * change broke one rule and no other. Later tests run the same check over real drafts and level
 * files.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "level_data/seasons_json_parser.h"
#include "levels/design/curriculum.h"
#include "levels/design/designer.h"
#include "levels/design/dice.h"
#include "levels/level_files.h"
#include "levels/level_numbers.h"
#include "levels/trial/soundness.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

std::vector<std::string> FlawsOf(Json level) {
  // These values go over whatever the level has, so boards here can leave out moves and stars
  // without adding a flaw to the list.
  level.Merge(Json::Object({{"moves", 20}, {"bronze", 1}, {"silver", 2}, {"gold", 3}}));
  return FindFlaws(SeasonsJsonParser::ParseLevel(level));
}

Json SmallLevel(const char* changes) {
  Json level =
      Json::Parse(R"({"cols": 2, "rows": 2, "target_items": {"red": 5}, "items": [[{}, {}], [{}, {}]],
                               "factor": {"red": 1, "green": 1, "blue": 1, "white": 1}})");
  level.Merge(Json::Parse(changes));
  return level;
}

TEST(Soundness, NamesEachFlaw) {
  EXPECT_THAT(FlawsOf(SmallLevel("{}")), IsEmpty());
  // The sand weights 0.3 and 0.3 add up to 0.6 and the twister's 0.5 and 0.25 to 0.75, both short
  // of 1. Items are listed by rows, so the rock lies in the cell right below the glove.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"target_items": {"blue": 0}})", "goals"},
      {R"({"factor": {"white": 0}})", "four colours"},
      {R"({"factor": {"bred": 1}, "max": {"bred": 1}})", "drop"},
      {R"({"sand": {"red": 0.3, "blue": 0.3}})", "weights"},
      {R"({"items": [[{"rock": true, "crow": true}, {}], [{}, {}]]})", "two items"},
      {R"({"items": [[{"tile": "glove"}, {}], [{"rock": true}, {}]]})", "bottom item"},
      {R"({"items": [[{"stone": 1, "spider": 1}, {}], [{}, {}]]})", "never leaves"},
      {R"({"items": [[{"crop": {"root": true}, "beds": 1}, {}], [{}, {}]]})", "crop"},
      {R"({"items": [[{"stump": 1}, {"stump": 2}], [{"stump": 3}, {}]]})", "root"},
      {R"({"items": [[{"sheep": {"it1": {"step": 1}}}, {}], [{}, {}]]})", "sheep"},
      {R"({"items": [[{"cabbage": 2, "lives": 1}, {}], [{}, {"cabbage": 4}]]})", "cabbages"},
      {R"({"items": [[{"mole": true}, {}], [{}, {}]]})", "moles"},
      {R"({"items": [[{"twister": {"red": 0.5, "blue": 0.25}}, {}], [{}, {}]]})", "twister"},
      {R"({"items": [[{"worm": 1}, {}], [{}, {}]], "target_items": {"red": 5, "worm_1": 2}})", "worm"},
      {R"({"items": [[{"worm": 2}, {}], [{}, {}]], "target_items": {"red": 5, "worm_2": 1}})", "worm"},
  };
  for (const auto& [changes, flaw] : cases)
    EXPECT_THAT(FlawsOf(SmallLevel(changes)), ElementsAre(HasSubstr(flaw))) << changes;
}

// Each board keeps its cells in a 4 x 4 corner of an otherwise open 8 x 8 field.
using Cells = std::vector<std::pair<int, std::string>>;

Json OpenLevel(const Cells& cells, const char* changes = "{}") {
  Json level = SmallLevel(changes);
  Json rows = Json::Array();
  for (int row = 0; row < 8; ++row) {
    Json line = Json::Array();
    for (int column = 0; column < 8; ++column) {
      Json cell = Json::Object();
      for (const auto& [place, text] : cells) {
        // Places are numbered by rows from 0: 18 is row 2, column 2. If a place is listed twice
        // the last one wins, and a place above 63 is silently left out.
        if (place == row * 8 + column) cell = Json::Parse(text);
      }
      line.Add(cell);
    }
    rows.Add(line);
  }
  return level.Set("cols", 8).Set("rows", 8).Set("items", rows);
}

TEST(Soundness, CreeksCloseIntoRingsOfMovableItems) {
  const auto creek = [](const char* direction, const char* portal = nullptr) {
    // Format turns doubled braces into single ones. The pair added at the end does not pass
    // through Format and stays two braces, one for the creek and one for the cell.
    std::string text = Format(R"({{"creek": {{"direction": "{0}", "group": 1, "step": 1)", direction);
    if (portal) text += Format(R"(, "portal": {{"direction": "{0}", "group": 1}})", portal);
    return text + "}}";
  };
  // A 2 x 2 ring at rows 2 and 3, and a stream across row 5 that dives at its end and comes out at its start.
  const Cells ring = {{18, creek("r")}, {19, creek("d")}, {27, creek("l")}, {26, creek("t")}};
  const Cells stream = {{41, creek("r", "out")}, {42, creek("r")}, {43, creek("r", "in")}};
  EXPECT_THAT(FlawsOf(OpenLevel(ring)), IsEmpty());
  EXPECT_THAT(FlawsOf(OpenLevel(stream)), IsEmpty());

  // Each copy breaks one thing: cell 19 flows right, out of the ring; the stream loses the portal
  // it comes out of; a rock lies on a cell of the ring.
  Cells broken = ring;
  broken[1].second = creek("r");
  Cells unpaired = stream;
  unpaired[0].second = creek("r");
  Cells blocked = ring;
  blocked[2].second = R"({"rock": true, "creek": {"direction": "l", "group": 1, "step": 1}})";
  for (const auto& cells : {broken, unpaired, blocked})
    EXPECT_THAT(FlawsOf(OpenLevel(cells)), ElementsAre(HasSubstr("creek"))) << OpenLevel(cells).Dump();
}

TEST(Soundness, SheepStandApartAndClimbersStartLow) {
  const char* sheep = R"({"sheep": {"it1": {"step": 2}}})";
  // Places 9 and 12 are columns 1 and 4 of row 1, with two columns between them; 9 and 11 leave
  // only one, which is too close.
  EXPECT_THAT(FlawsOf(OpenLevel({{9, sheep}, {12, sheep}})), IsEmpty());
  EXPECT_THAT(FlawsOf(OpenLevel({{9, sheep}, {11, sheep}})), ElementsAre(HasSubstr("sheep")));

  const char* rabbits = R"({"target_items": {"red": 5, "rall": 4}})";
  const char* rabbit = R"({"tile": "red", "rabbit": true})";
  EXPECT_THAT(FlawsOf(OpenLevel({{50, rabbit}, {51, R"({"rabbit_nora": {"count": 0}})"}}, rabbits)),
              IsEmpty());
  // Place 10 is in row 1 and place 50 in row 6, so only the height of the rabbit has changed.
  EXPECT_THAT(FlawsOf(OpenLevel({{10, rabbit}, {51, R"({"rabbit_nora": {"count": 0}})"}}, rabbits)),
              ElementsAre(HasSubstr("top")));
  EXPECT_THAT(FlawsOf(OpenLevel({{50, rabbit}, {51, R"({"rabbit_nora": {"count": 3}})"}}, rabbits)),
              ElementsAre(HasSubstr("rabbit lairs release")));
}

TEST(BuiltInLevels, AreSoundOnPaper) {
  // FindFlaws is called directly, because FlawsOf would put its own moves and stars over those in
  // the files.
  for (const auto& [number, json] : ReadBuiltInLevels())
    EXPECT_THAT(FindFlaws(SeasonsJsonParser::ParseLevel(json)), IsEmpty()) << "level " << number;
}

TEST(Repeats, AreTheSameLayoutAnywhereOrTheSameShapeAndGoalsNextDoor) {
  const LevelSet levels{
      {1, SmallLevel("{}")},
      {2, SmallLevel(R"({"items": [[{"crate": 1}, {}], [{}, {}]]})")},
      {3, SmallLevel(R"({"items": [[{"crate": 2}, {}], [{}, {}]], "target_items": {"blue": 5}})")},
      {9, SmallLevel(R"({"items": [[{"tile": "red"}, {}], [{}, {}]]})")},
  };
  // Levels 1 and 2 are neighbours with the same shape and goals, though a crate sets their layouts
  // apart; 2 and 3 differ in goals. Level 9 is far from 1 but repeats its layout, as a red tile
  // makes no difference.
  EXPECT_THAT(FindRepeats(levels), ElementsAre(Pair(1, 2), Pair(1, 9)));
}

TEST(Curriculum, AMechanicIsPractisedAloneBeforeItIsMixed) {
  for (int level = OPENING_LEVELS + 1; level <= LAST_MAP_LEVEL; ++level) {
    Dice dice(level);
    const Mechanics mechanics = ChooseMechanics(level, ThemeOfSeason(SeasonOf(level), 1), dice);
    ASSERT_THAT(mechanics.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u))) << level;
    // Alone, a mechanic may come from its firstLevel on, in a mix only two levels later: with a
    // firstLevel of 30, from 30 alone and from 32 mixed.
    for (const Mechanic* mechanic : mechanics)
      ASSERT_GE(level, mechanic->firstLevel + (mechanics.size() > 1 ? 2 : 0)) << mechanic->name;
  }
}

TEST(Designer, DraftsAreSoundAndRepeatable) {
  const Designer designer(ReadStencils("shapes"), ReadStencils("patterns"), 7);
  int drafts = 0;
  for (int level = 21; level <= LAST_MAP_LEVEL; level += 17) {
    const std::optional<Candidate> candidate = designer.Design({.level = level});
    // A design may come back empty, so drafts are counted and the total is checked after the loop;
    // otherwise a designer that gave nothing would pass.
    if (!candidate) continue;
    ++drafts;
    ASSERT_THAT(FlawsOf(candidate->level), IsEmpty()) << candidate->level.Dump();
    // The same designer is asked twice, so a call may leave nothing behind that changes the next
    // answer.
    ASSERT_EQ(designer.Design({.level = level})->level, candidate->level);
  }
  EXPECT_GT(drafts, 280);
}

TEST(BuiltInLevels, UseEveryGoalAndEveryKindOfCell) {
  const LevelSet levels = ReadBuiltInLevels();
  EXPECT_EQ(levels.size(), LevelsBetween(1, LAST_SIDE_LEVEL).size());
  // None is counted as met from the start, so the loop over the members does not ask for a level
  // that has it as a goal.
  std::set<TaskType> goals{TaskType::None};
  std::set<ItemDataType> kinds;
  for (const auto& [number, json] : levels) {
    const SeasonLevel level = SeasonsJsonParser::ParseLevel(json);
    for (const auto& [goal, count] : level.tasks) goals.insert(goal);
    for (const LevelItemsCol& column : level.items) {
      for (const ItemData& cell : column.items) {
        for (const auto& [kind, values] : cell) kinds.insert(kind);
      }
    }
  }
  for (const auto& [goal, name] : MembersOf<TaskType>()) EXPECT_TRUE(goals.contains(goal)) << name;
  for (const auto& [kind, name] : MembersOf<ItemDataType>()) EXPECT_TRUE(kinds.contains(kind)) << name;
}

}  // namespace
}  // namespace bw
