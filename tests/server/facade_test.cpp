/*
 * Checks the social side: the Integration facade, web views, sharing and the profiles of three
 * networks. Operations answer through callbacks, which Await turns into return values, and the
 * tests insist that an answer comes even when the operation fails, is cut short or isn't
 * available. Pages and the device's replies come from the sandbox.
 */
#include "server/online_test.h"
#include "social/contract/network_profiles.h"
#include "social/web_view/native_share.h"

namespace bw {
namespace {

using PageText = std::optional<std::string>;

class FacadeTest : public OnlineTest {
 protected:
  // Registers the network on each call, so a test needs no set-up of its own before using the
  // adapter.
  static ScriptedAdapter& Adapter() {
    Integration::AddAdapter(Network::OK);
    return *Integration::Adapter<ScriptedAdapter>();
  }

  // Puts the page in place before giving its address, so adding "-missing" leads to a page that
  // doesn't exist.
  std::string Page() {
    sandbox.Control("content", "put", Json::Object({{"path", "page"}, {"text", "hello"}}));
    return sandbox.Config()["content"].GetString("url") + "page";
  }

  // No value means that the view ended without a result, which differs from a page with an empty
  // text.
  PageText Open(const std::string& url, const std::string& redirect = {}) {
    return Await<PageText>([&](auto answer) { Adapter().CreateWebView(url, redirect, answer); });
  }

  bool Share() {
    return Await<bool>([](auto answer) { NativeShare::Share("Come", "https://farm.test", answer); });
  }
};

TEST_F(FacadeTest, EveryOperationIsAnswered) {
  Start();
  EXPECT_EQ(Await<BaseResponse>([](auto answer) { Integration::WallPost({"", "", ""}, answer); }).Text,
            "cannot do this because user are not logged in");
  EXPECT_EQ(Await<BaseResponse>([](auto answer) { Integration::Logout(answer, Network::VK); }).Code, 0);

  // An unconfigured network must not borrow the adapter of another.
  Adapter();
  EXPECT_EQ(SignIn(Network::VK).Text, "Unknown Social Network");

  // Adding another adapter while the friends request is open must still answer it, here with code
  // 0.
  const auto cutShort = Await<FriendsListResponse>([](auto answer) {
    Integration::GetFriends({}, answer);
    Integration::AddAdapter(Network::Facebook);
  });
  EXPECT_EQ(cutShort.Code, 0);
}

TEST_F(FacadeTest, ARejectedTokenIsForgotten) {
  Start();
  Far().loginCode = -14;
  EXPECT_EQ(SignIn().Code, -14);
  // The stored login is cleared after the failed attempt, so the next sign-in can't run into the
  // same token.
  EXPECT_THAT(Far().calls, testing::ElementsAre("login", "cleared"));
}

TEST_F(FacadeTest, WebRequestsEndInACode) {
  Start();
  const auto fetch = [&] {
    return ScriptedAdapter::GetBaseResponeFromHttp(Await<HttpUtils::HttpResponse>(
        [&](auto answer) { Adapter().StartWebRequest(HttpRequest::Get(Page()), answer); }));
  };
  // The page's text comes through on success. A refused request ends in -11 and a delayed one in
  // -12, so callers can tell them apart.
  EXPECT_EQ(fetch().Text, "hello");
  sandbox.Fault("content", "refuse");
  EXPECT_EQ(fetch().Code, -11);
  sandbox.Fault("content", "delay");
  EXPECT_EQ(fetch().Code, -12);
}

TEST_F(FacadeTest, APageHandsBackOneAnswer) {
  Start();
  EXPECT_EQ(Open(Page()), "hello");
  // Reaching an address that starts with the redirect ends the view and gives back the whole
  // address, the token after "#" included.
  EXPECT_EQ(Open("app://done#token=1", "app://done"), "app://done#token=1");
  EXPECT_EQ(Open(Page() + "-missing"), std::nullopt);
  ExpectError("Error from webView: the page did not load");
  sandbox.Control("device", "cancel");
  EXPECT_EQ(Open(Page()), std::nullopt);

  std::vector<PageText> answers;
  const auto note = [&](const PageText& text) { answers.push_back(text); };
  Adapter().CreateWebView(Page(), note);
  Adapter().CreateWebView(Page(), note);
  EXPECT_TRUE(Await<bool>([](auto answer) { Adapter().ResetCookes([answer] { answer(true); }); }));
  // Neither of the two open views gets lost: both are answered, once each and without a value, by
  // the time the cookies are reset.
  EXPECT_THAT(answers, testing::ElementsAre(std::nullopt, std::nullopt));

  EXPECT_TRUE(Share());
  EXPECT_EQ(sandbox.Records("device", "share").at(0)["params"].GetString("text"), "Come https://farm.test");
}

TEST_F(FacadeTest, ADesktopHasNoWebViewOrShareSheet) {
  // Without the sandbox's configuration there is no device to show a page or a share sheet.
  options.configFile.clear();
  Start();
  EXPECT_EQ(Open(Page()), std::nullopt);
  ExpectError("Error from webView: unavailable");
  EXPECT_FALSE(Share());
}

// Takes the same two steps for each network: its own record reads the JSON, and SocialProfile is
// then built from that record.
template <class Record>
SocialProfile Convert(std::string_view text) {
  Record record;
  record.ReadFromJson(Json::Parse(text));
  return SocialProfile(record);
}

using ProfileTest = GameTest;

TEST_F(ProfileTest, EachNetworksRecordConverts) {
  StartEngine();
  // The age of 26 fits a game date from 30 June 2026 to 29 June 2027. The location is split at the
  // comma, and the blank before "England" stays.
  EXPECT_EQ(Convert<FacebookSocialProfile>(
                R"({"id": "1", "name": "A B", "first_name": "A", "last_name": "B", "gender": "male",
      "birthday": "06/30/2000", "picture": {"data": {"url": "u"}}, "location": {"name": "Leeds, England"}})"),
            (SocialProfile{"1", "u", "A B", 26, 2, "A", "B", " England", "Leeds"}));
  // A birthday without a year gives age 0, and the full name is put together from its two parts.
  EXPECT_EQ(
      Convert<VKSocialProfile>(R"({"id": 2, "first_name": "A", "last_name": "B", "sex": 1, "bdate": "30.06",
      "photo_medium": "u", "city": {"title": "Tver"}})"),
      (SocialProfile{"2", "u", "A B", 0, 1, "A", "B", "", "Tver"}));
  // The age is taken as given, a gender other than the known ones becomes 0, and absent names stay
  // empty.
  EXPECT_EQ(Convert<OKSocialProfle>(R"({"uid": "3", "name": "N", "age": 40, "gender": "other", "pic_1": "u",
      "location": {"country": "LV", "city": "Riga"}})"),
            (SocialProfile{"3", "u", "N", 40, 0, "", "", "LV", "Riga"}));
}

}  // namespace
}  // namespace bw
