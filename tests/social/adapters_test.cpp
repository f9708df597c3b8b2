/*
 * Drives the social network adapters through Integration, with sandbox services in the place of
 * the networks. The parameterised tests put one sequence to each network and spell out where the
 * networks differ; the others cover the habits of a single adapter. Await turns the callback calls
 * into plain return values, Replace and Fault change what a service answers, and Sent lists what
 * the network really received. The result codes are part of what is tested: 10 is success, and the
 * others tell a timeout, a cancel, a rejected token and a failed request apart.
 */
#include "social/adapters/ok_mobile_adapter.h"
#include "social/adapters/vk_mobile_adapter.h"
#include "social/social_test.h"
#include "social/viral/viral_controller.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

InviteData InviteTo(std::vector<std::string> ids) {
  InviteData invite("Come & play", "https://example.org");
  invite.UserIds = std::move(ids);
  return invite;
}

using SessionTest = EveryNetworkTest;
INSTANTIATE_TEST_SUITE_P(Networks, SessionTest, NETWORKS, NameOfNetwork);

TEST_P(SessionTest, AStoredSessionOutlastsSilenceButNotARejectedToken) {
  // The texts differ by adapter. The lookup with at() throws for a network without a row, so one
  // added to NETWORKS needs a row here too.
  const std::map<Network, std::string> restored = {{Network::Facebook, "Restore session"},
                                                   {Network::VK, "Restored session"},
                                                   {Network::OK, "RestoreSession"}};
  Start();
  EXPECT_FALSE(Login(network).IsTryRefreshSession);
  const std::string session = GetStore().GetString(KeyOf(network));

  sandbox.Fault(ServiceOf(network), "delay");
  LoginResponse answer = Login(network);
  EXPECT_EQ(std::tie(answer.Code, answer.Text), std::tuple(-12, "Timeout"));
  // The timeout must not have erased the stored session: this login restores it instead of asking
  // the player again.
  answer = Login(network);
  EXPECT_EQ(std::tie(answer.Code, answer.Text, answer.IsTryRefreshSession),
            std::tuple(10, restored.at(network), true));

  sandbox.Control(ServiceOf(network), "revoke");
  answer = Login(network);
  // Facebook and VK report the rejected token, drop the session and sign in anew on the next call.
  // OK gets over it within the same call, so its first answer is already 10.
  if (network != Network::OK) {
    EXPECT_EQ(std::tie(answer.Code, answer.Text), std::tuple(-14, "Wrong Token"));
    EXPECT_FALSE(Integration::IsLogined());
    answer = Login(network);
  }
  EXPECT_EQ(answer.Code, 10);
  EXPECT_NE(GetStore().GetString(KeyOf(network)), session);
  EXPECT_EQ(Json::Parse(GetStore().GetString(KeyOf(network))).GetString("access_token"), answer.AccessToken);

  Json stranger = Json::Parse(GetStore().GetString(KeyOf(network)));
  // The token is still good but belongs to another user than the stored id says, so the session
  // must not be accepted.
  GetStore().SetString(KeyOf(network), stranger.Set("user_id", "9").Dump());
  EXPECT_EQ(Login(network).Code, 0);
}

TEST_P(SessionTest, EachNetworkHasItsOwnCancelCodes) {
  Start();
  // For OK the sign-in is cancelled at the device, not at the network's service; the invitation
  // further down is cancelled at the service for all of them.
  sandbox.Control(network == Network::OK ? "device" : ServiceOf(network), "cancel");
  EXPECT_EQ(Login(network).Code, -13);
  ASSERT_EQ(Login(network).Code, 10);
  sandbox.Control(ServiceOf(network), "cancel");
  EXPECT_EQ(
      Await<BaseResponse>([](auto answer) { Integration::InviteFriends(InviteTo({"301"}), answer); }).Code,
      network == Network::OK ? 9 : 0);
  EXPECT_THAT(Sent(network), IsEmpty());
}

// A network that answers the profile with its error reply has not signed the player in.
TEST_P(SessionTest, AnErrorInPlaceOfTheProfileIsAFailure) {
  const char* profileCall = network == Network::Facebook ? "/me"
                            : network == Network::VK     ? "users.get"
                                                         : "fb.do";
  Start();
  // The body carries the error both as a nested object and as a plain error_code, so one reply
  // serves for the different error shapes.
  sandbox.Fault(
      ServiceOf(network), "replace",
      Json::Object({{"match", profileCall}, {"body", R"({"error": {"error_code": 1}, "error_code": 1})"}}));
  EXPECT_EQ(Login(network).Code, -11);
  // A failed sign-in must leave nothing stored, or the next start would try to restore it.
  EXPECT_FALSE(GetStore().Has(KeyOf(network)));
  EXPECT_EQ(Login(network).Code, 10);
}

class AdapterTest : public SocialTest {
 protected:
  // A failed ASSERT leaves just this method; the calling test carries on, so later failures may
  // follow from this one.
  void SignIn(Network network) {
    Start();
    ASSERT_EQ(Login(network).Code, 10);
  }
  // Inside these lambdas "answer" is the receiver to be called, and Await returns what it was
  // given. The text holds Cyrillic and an ampersand, so a mistake in encoding shows in what the
  // network records.
  BaseResponse Post(const std::string& picture) {
    return Await<BaseResponse>(
        [&](auto answer) { Integration::WallPost({"Ура & co", "https://example.org/g", picture}, answer); });
  }
  BaseResponse Invite(std::vector<std::string> ids) {
    return Await<BaseResponse>([&](auto answer) { Integration::InviteFriends(InviteTo(ids), answer); });
  }
  FriendsListResponse AllFriends() {
    return Await<FriendsListResponse>([](auto answer) { Integration::GetFriends({}, answer); });
  }
  static Json Ids(int count) {
    Json ids = Json::Array();
    for (int id = 1; id <= count; ++id) ids.Add(id);
    return ids;
  }
};

TEST_F(AdapterTest, FacebookNeedsAPictureAndHandsItsRecipientsOver) {
  SignIn(Network::Facebook);
  EXPECT_EQ(Post("").Code, 0);
  // The reply holds an error and recipients at once. The invitation counts as failed, but the
  // recipients must still be handed to ViralController.
  Replace(Network::Facebook, "request", R"({"error": "busy", "result": {"to": ["5"]}})");
  EXPECT_EQ(Invite({}).Code, -11);
  EXPECT_THAT(ViralController::GetTractorInvites(), ElementsAre("5"));
  EXPECT_THAT(Sent(Network::Facebook), IsEmpty());
}

TEST_F(AdapterTest, FacebookAnswersAllFriendsAtOnceWithNobody) {
  SignIn(Network::Facebook);
  // Counted beforehand, so that a request for friends made while signing in does not disturb the
  // comparison below.
  const size_t asked = sandbox.Records(ServiceOf(Network::Facebook), "/me/friends").size();
  const FriendsListResponse answer = AllFriends();
  EXPECT_EQ(std::tie(answer.Code, answer.Text), std::tuple(10, "stub for Facebook"));
  EXPECT_THAT(answer.FriendsList, IsEmpty());
  EXPECT_EQ(sandbox.Records(ServiceOf(Network::Facebook), "/me/friends").size(), asked);
}

TEST_F(AdapterTest, OkRefusesAWrongSignatureAndARedirectWithoutAToken) {
  // Has to be set before Start. The wrong key makes the signature wrong, and the service's own
  // error must reach the answer's text.
  options.settings = Json::Parse(R"({"social": {"ok": {"appKey": "wrong"}}})");
  Start();
  LoginResponse answer = Login(Network::OK);
  EXPECT_EQ(answer.Code, -11);
  EXPECT_THAT(answer.Text, testing::HasSubstr("PARAM_SIGNATURE"));
  EXPECT_EQ(Invite({}).Code, 104);

  const std::string redirect = Integration::NetworkSetting(Network::OK, "redirectHost") + "/oauth_callback";
  // The pages go wrong in different ways: parameters without a token, nothing after the redirect
  // address, a path where the delimiter belongs, and another address altogether. The player's
  // answer is the same for the four; the logged error tells them apart, and nullptr means none is
  // logged. The odd spellings are compared letter by letter.
  const std::pair<std::string, const char*> pages[] = {
      {redirect + "#state=0", nullptr},
      {redirect, "Illegal delimeter between redirect uri and parameters"},
      {redirect + "/x?access_token=1", "Illegal delimeter between redirect uri and parameters"},
      {"x", "Source string need to be started from redirect"}};
  for (const auto& [page, error] : pages) {
    Replace(Network::OK, "authorize", page);
    answer = Login(Network::OK);
    EXPECT_EQ(std::tie(answer.Code, answer.Text), std::tuple(-11, "empty responce")) << page;
    if (error) ExpectError(error);
  }
  EXPECT_FALSE(GetStore().Has("OK") || Integration::IsLogined());
}

TEST_F(AdapterTest, OkReadsItsWidgetsAndAsksForAHundredProfiles) {
  SignIn(Network::OK);
  const std::string redirect = Integration::NetworkSetting(Network::OK, "redirectHost") + "/oauth_callback?";
  // A cancel has its own code, 9. An error code that is not a number becomes "Unknown error", a
  // plus in the message is read as a space, and a code the adapter does not know is passed on as
  // the text.
  const std::tuple<const char*, int, const char*> cases[] = {{"code=cancelled", 9, "Cancelled"},
                                                             {"error_code=x", 0, "Unknown error"},
                                                             {"error_code=10&error_msg=No+way", 0, "No way"},
                                                             {"code=LATER", 0, "LATER"}};
  for (const auto& [result, code, text] : cases) {
    Replace(Network::OK, "dk", redirect + result);
    const BaseResponse answer = Invite({});
    EXPECT_EQ(std::tie(answer.Code, answer.Text), std::tuple(code, text));
  }

  // The replaced answer lists 101 friends. The profile request that follows is the last record,
  // and it must hold the first 100 ids, with 101 left out.
  Replace(Network::OK, "fb.do", Ids(101).Dump());
  AllFriends();
  const auto asked = Split(sandbox.Records("ok", "fb.do").back()["params"].GetString("uids"), ',');
  EXPECT_EQ(std::tuple(asked.size(), asked.back()), std::tuple(100u, "100"));

  // A renewed token must also replace the one in the stored session, as the next line but one
  // checks.
  const auto renewed = Await<OKRefreshTokenResponse>(
      [](auto answer) { Integration::Adapter<OKMobileAdapter>()->RefreshToken(answer); });
  EXPECT_EQ(renewed.Code, 10);
  EXPECT_THAT(GetStore().GetString("OK"), testing::HasSubstr(renewed.AccessToken));
  const std::string expired = R"({"error": "invalid_grant", "error_description": "Refresh token expired"})";
  Replace(Network::OK, "token.do", expired);
  // The rejected refresh gives -14, the same code as a rejected token, with the service's reply
  // passed on unchanged as the text.
  const auto ended = Await<OKRefreshTokenResponse>(
      [](auto answer) { Integration::Adapter<OKMobileAdapter>()->RefreshToken(answer); });
  EXPECT_EQ(std::tie(ended.Code, ended.Text), std::tuple(-14, expired));
}

TEST_F(AdapterTest, VkUploadsAPictureAndReportsWhatFailed) {
  SignIn(Network::VK);
  EXPECT_EQ(Post(Integration::GetUserProfile()->PictureUrl).Code, 10);
  // The picture is uploaded first and attached under the id the network gave it, with the link
  // after a comma. The link is added to the message as well.
  EXPECT_THAT(Sent(Network::VK),
              ElementsAre(Json::Parse(R"({"kind": "post", "message": "Ура & co https://example.org/g",
                                                             "attachments": "photo1002_1,https://example.org/g"})")));

  // VK's profile request is cut at 1000 ids, so 500 of these friends are not asked about.
  Replace(Network::VK, "friends.get",
          Json::Object({{"response", Json::Object({{"items", Ids(1500)}})}}).Dump());
  AllFriends();
  EXPECT_EQ(Split(sandbox.Records("vk", "users.get").back()["params"].GetString("user_ids"), ',').size(),
            1000u);

  // The page says yes, but the network has not heard of it.
  Replace(Network::VK, "sdk/call",
          Format(R"({{"error": {{"error_code": 17, "redirect_uri": "{0}/confirm/999"}} }})",
                 Integration::NetworkSetting(Network::VK, "oauthHost")));
  EXPECT_EQ(Invite({"301"}).Code, 0);

  sandbox.Control("vk", "revoke");
  // While posting, a revoked token is an ordinary failure, -11, with the network's error number in
  // front of its message. It is at sign-in that it gives -14.
  const BaseResponse refused = Post("photo-71_1");
  EXPECT_EQ(std::tie(refused.Code, refused.Text), std::tuple(-11, "(5)User authorization failed"));
}

TEST_F(AdapterTest, VkAsksForHelpUntilARequestFails) {
  SignIn(Network::VK);
  const auto ask = [&] {
    return Await<bool>([](auto answer) {
      Integration::Adapter<VKMobileAdapter>()->StartRequestHelpQuery(answer, {"101", "102", "103", "104"});
    });
  };
  // The first request of the chain fails, so the whole chain reports false and nobody has been
  // asked.
  Replace(Network::VK, "sdk/call", R"({"error": {"error_code": 9}})");
  EXPECT_FALSE(ask());
  EXPECT_THAT(Sent(Network::VK), IsEmpty());

  // The replaced answer serves the request to 101, so the network has no record of it. The request
  // to 102 really goes out, the next one is cancelled and ends the chain before 104. The result is
  // true because earlier requests succeeded.
  Replace(Network::VK, "sdk/call", R"({"response": 1})");
  sandbox.Control("vk", "cancel", Json::Object({{"after", 1}}));
  EXPECT_TRUE(ask());
  ASSERT_EQ(Sent(Network::VK).size(), 1u);
  EXPECT_THAT(Sent(Network::VK)[0].GetStrings("to"), ElementsAre("102"));
}

// The chain goes on as soon as the player has confirmed on the page: the request sent again is not waited
// for.
TEST_F(AdapterTest, VkHelpChainEndsAtTheFirstDeclineHavingSentTheConfirmedOnes) {
  SignIn(Network::VK);
  std::vector<std::string> lines;
  const LogListener listener([&](LogType, std::string_view line) { lines.emplace_back(line); });
  sandbox.Control("vk", "cancel", Json::Object({{"after", 2}}));
  EXPECT_TRUE(Await<bool>([](auto answer) {
    Integration::Adapter<VKMobileAdapter>()->StartRequestHelpQuery(answer, {"101", "102", "103"});
  }));
  ASSERT_EQ(Sent(Network::VK).size(), 2u);
  EXPECT_THAT(Sent(Network::VK)[1].GetStrings("to"), ElementsAre("102"));
  // One line for each request made, the declined third included.
  EXPECT_EQ(std::ranges::count(lines, "HelpRequestQuery"), 3);
  EXPECT_THAT(lines, testing::Contains("VK Invite fail requestOnce 1 True"));
}

// Whatever else the SDK hands over with the token, the token is what follows "access_token=".
TEST(VkTokenTest, TheTokenIsFoundAmongOtherPairs) {
  // The token ends at "&" or "#". Where the key occurs twice and the first value holds another
  // "=", the second pair is the one taken. nullptr stands for no token.
  const std::pair<const char*, const char*> cases[] = {
      {"access_token=abc", "abc"},
      {"https://oauth.example/blank.html#access_token=abc&expires_in=0&user_id=7", "abc"},
      {"?state=1&access_token=abc#x=y", "abc"},
      {"access_token=abc=def&access_token=ghi", "ghi"},
      {"token=abc&user_id=7", nullptr},
      {"", nullptr}};
  for (const auto& [text, token] : cases) {
    const std::optional<std::string> found = VKMobileAdapter::FindAccessToken(text);
    EXPECT_EQ(found.has_value(), token != nullptr) << text;
    // The check before this one does not stop the test, so both sides are tested again before they
    // are read.
    if (found && token) EXPECT_EQ(*found, token) << text;
  }
}

TEST_F(AdapterTest, VkGivesUpOnASignInThatThePlayerWalkedAwayFrom) {
  Start();
  for (int attempt = 0; attempt < 2; ++attempt) {
    sandbox.Fault("vk", "delay");
    const double start = Time::SinceStart();
    const auto answer = Await<LoginResponse>([&](auto receiver) {
      Integration::Login({Network::VK}, receiver);
      // Tells the game that the player is back while the sign-in is still open, so it has to come
      // after Login. From then on the adapter waits about three seconds and reports a cancel.
      GetScene().NotifyPause(false);
    });
    EXPECT_EQ(answer.Code, -13);
    EXPECT_NEAR(Time::SinceStart() - start, 3, 0.2);
  }
  // After two abandoned attempts nothing may be left over that would end a proper sign-in.
  EXPECT_EQ(Login(Network::VK).Code, 10);
}

TEST_F(AdapterTest, AppleOnlySignsOut) {
  options.settings = Json::Parse(R"({"social": {"apple": {"appId": "1"}}})");
  Start();
  EXPECT_EQ(Login(Network::Apple).Text, "Sign in with Apple is available only on iOS");
  // Written by hand, because signing in is refused off iOS and so cannot store it. Signing out
  // must still remove it.
  GetStore().SetString("AppleSignIn_UserId", "1");
  EXPECT_EQ(Await<BaseResponse>([](auto answer) { Integration::Logout(answer, Network::Apple); }).Code, 10);
  EXPECT_FALSE(GetStore().Has("AppleSignIn_UserId"));
}

}  // namespace
}  // namespace bw
