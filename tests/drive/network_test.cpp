#include "drive/drive_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// While the far side works, game time keeps to real time, and settle waits for a sign-in to its end: the
// game's limit on a sign-in is 15 seconds, so an answer after 8 must still be taken.
class SignInThroughDrive : public SandboxDriveTest, public testing::WithParamInterface<int> {
 protected:
  SignInThroughDrive() { options.locale = "ru_RU"; }
};

INSTANTIATE_TEST_SUITE_P(Delays, SignInThroughDrive, testing::Values(0, 8));

TEST_P(SignInThroughDrive, SettleWaitsForTheAnswer) {
  Launch();
  Run("tap Close");
  Run("settle");
  Run("tap Play");
  Run("settle");
  if (GetParam() > 0)
    sandbox.Fault("ok", "delay", Json::Object({{"match", "fb.do"}, {"seconds", GetParam()}}));
  Run("tap OK");
  Run("settle");
  const Json state = State();
  EXPECT_THAT(state.GetStrings("windows"), ElementsAre("Auth"));
  EXPECT_THAT(state.GetStrings("buttons"), Contains("Confirm"));
  EXPECT_THAT(state.GetStrings("texts"), Not(Contains(testing::HasSubstr("..."))));
}

}  // namespace
}  // namespace bw
