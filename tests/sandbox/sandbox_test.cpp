/*
 * Checks the sandbox server that other tests lean on, by fetching from it over real HTTP. The
 * fixture puts one file on the content server, Fetch drives the network until a reply is done, and
 * the tests then look at the replies, the recorded requests and the effect of planted faults.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/desktop_network.h"
#include "support/sandbox_process.h"

namespace bw {
namespace {

class SandboxHttp : public testing::Test {
 protected:
  SandboxHttp() {
    network.OverrideReachable(true);
    sandbox.Control("content", "put", Json::Object({{"path", "a/b.txt"}, {"text", "whole text"}}));
  }

  HttpResponse Fetch(const std::string& path) {
    HttpRequest request = HttpRequest::Get(sandbox.Config()["content"].GetString("url") + path);
    request.timeoutSeconds = 5;
    const HttpHandle response = network.Send(request);
    while (!response->done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      network.Poll();
    }
    return *response;
  }

  // Members are destroyed in reverse order, so the network goes before the server it talks to.
  SandboxProcess sandbox;
  DesktopNetwork network;
};

TEST_F(SandboxHttp, ServesAndRecords) {
  // The query isn't part of the file's path, but it is recorded as params.
  EXPECT_EQ(Fetch("a/b.txt?v=2").body, "whole text");
  EXPECT_EQ(Fetch("missing").status, 404);

  const auto records = sandbox.Records("content", "b.txt");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["params"].GetString("v"), "2");
  EXPECT_THROW(sandbox.Control("content", "dance"), std::runtime_error);
}

TEST_F(SandboxHttp, AFaultSpoilsOneReply) {
  const std::pair<const char*, bool> cases[] = {
      {"delay", true}, {"drip", true}, {"refuse", false}, {"truncate", false}, {"drop", false}};
  for (const auto& [kind, arrives] : cases) {
    sandbox.Fault("content", kind, Json::Object({{"seconds", 0.002}}));
    // The fault is used up by this fetch, so the one after it gets the whole text.
    EXPECT_EQ(Fetch("a/b.txt").Succeeded(), arrives) << kind;
    EXPECT_EQ(Fetch("a/b.txt").body, "whole text") << kind;
  }
}

}  // namespace
}  // namespace bw
