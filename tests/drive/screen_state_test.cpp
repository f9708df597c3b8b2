#include "drive/drive_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ScreenStateTest : public DriveTest {
 protected:
  ScreenStateTest() {
    options.settings = Json::Parse(R"({"links": {"termsOfService": "https://bramblewick.example/terms"}})");
  }

  static Json Label(const char* control, const char* text) {
    return Json::Object({{"control", control ? Json(control) : Json()}, {"text", text}});
  }
};

// Labels tie each text to its control; links and sounds are what the player's presses set off; a window grows
// to its full size as it opens.
TEST_F(ScreenStateTest, TellsLabelsLinksSoundsAndWindowScales) {
  Launch();
  Json state = State();
  EXPECT_THAT(state.GetArray("labels"), Contains(Label("Close", "OK")));
  EXPECT_THAT(state.GetArray("labels"), Contains(Label(nullptr, "Welcome to Bramblewick!")));
  EXPECT_THAT(state.GetStrings("sounds"), ElementsAre("effects/window_open"));
  EXPECT_THAT(State().GetStrings("sounds"), IsEmpty());

  Run("tap TermsOfService");
  state = State();
  EXPECT_THAT(state.GetStrings("links"), ElementsAre("https://bramblewick.example/terms"));
  EXPECT_THAT(state.GetStrings("sounds"), ElementsAre("effects/button"));

  Run("tap Close");
  Run("settle");
  Run("window Bank");
  const Json opening = State()["windowScales"];
  ASSERT_EQ(opening.Size(), 1u);
  EXPECT_EQ(opening[0].GetString("kind"), "Bank");
  EXPECT_GT(opening[0].GetFloat("scale"), 0);
  EXPECT_LT(opening[0].GetFloat("scale"), 1);
  Run("settle");
  EXPECT_EQ(State()["windowScales"][0].GetFloat("scale"), 1);
  EXPECT_THAT(State().GetArray("labels"), Contains(Label("Buy", "$0.00")));
  // The links stay, from the start on.
  EXPECT_THAT(State().GetStrings("links"), ElementsAre("https://bramblewick.example/terms"));
}

}  // namespace
}  // namespace bw
