/*
 * Drives DesktopNetwork against local peers: a web server running on a thread of its own, and a
 * Listener whose replies, silences and hang-ups the test scripts step by step. Tests start a
 * request or socket, then call Poll in a loop until the handle, the network's busy flag or the
 * peer shows the expected change. Handles must be held meanwhile, because dropping one cancels its
 * request. The peers are on loopback, so the outcomes need no outside network.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/desktop/desktop_network.h"

namespace bw {
namespace {

// A listening socket on loopback. The system completes connections to it, and then nothing answers.
class Listener {
 public:
  // The address leaves its port at 0, so the system picks a free one at bind; getsockname can read
  // it back only after that. Tests running side by side therefore don't compete for a fixed port.
  Listener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(_socket, 8);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~Listener() {
    // HangUp also works with no peer: close(-1) merely fails.
    HangUp();
    for (const int earlier : _earlier) close(earlier);
    close(_socket);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  // An earlier peer stays connected until the listener ends.
  bool Accept() {
    // The listening socket doesn't block, so a negative result may just mean that no client has
    // come yet; callers ask again between polls.
    const int peer = accept(_socket, nullptr, nullptr);
    if (peer < 0) return false;
    if (_peer >= 0) _earlier.push_back(_peer);
    _peer = peer;
    return true;
  }
  // Without MSG_NOSIGNAL, writing to a client that has already closed would raise SIGPIPE and end
  // the whole test run.
  void Write(std::string_view bytes) { send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Leaves -1 behind, so the destructor's second call cannot close a descriptor number that has
  // since been given to something else.
  void HangUp() { close(std::exchange(_peer, -1)); }

  // Adds what has come to `received`. False once the client has closed.
  bool Read() {
    char chunk[1 << 16];
    // The accepted socket blocks by default, so MSG_DONTWAIT keeps an empty one from stalling the
    // thread that must also call Poll. A count of 0 is the client's orderly close; EAGAIN means
    // still open with nothing to read, and other errors count as closed.
    const ssize_t count = recv(_peer, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count > 0) received.append(chunk, count);
    return count > 0 || (count < 0 && errno == EAGAIN);
  }

  int port = 0;
  std::string received;

 private:
  int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int _peer = -1;
  std::vector<int> _earlier;
};

class NetworkTest : public testing::Test {
 protected:
  // Polls before testing, so the condition sees fresh state. It gives up after 30,000 passes of at
  // least a millisecond, some 30 seconds. The condition runs once a pass and may itself act, as
  // Accept and Read do.
  bool PollUntil(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 30'000; ++tries, usleep(1000)) {
      network.Poll();
      if (condition()) return true;
    }
    return false;
  }

  // Waits for the whole network to be idle, so it suits tests with nothing else under way. Even a
  // hopeless request must not be done before the first Poll. The response is copied out before its
  // handle goes.
  HttpResponse Fetch(HttpRequest request) {
    const HttpHandle response = network.Send(std::move(request));
    EXPECT_FALSE(response->done);
    EXPECT_TRUE(PollUntil([&] { return !network.Busy(); }));
    EXPECT_TRUE(response->done);
    return *response;
  }

  // Declared before the network, so it is destroyed after it and the peer outlasts the client.
  Listener listener;
  DesktopNetwork network;
};

TEST_F(NetworkTest, TalksToAWebServer) {
  httplib::Server server;
  server.Get("/echo", [](const auto& in, auto& out) { out.body = in.get_param_value("text"); });
  server.Post("/echo", [](const auto& in, auto& out) { out.body = "posted " + in.get_param_value("text"); });
  server.Get("/moved", [](const auto&, auto& out) { out.set_redirect("/echo?text=arrived"); });
  server.Get("/local", [](const auto&, auto& out) { out.set_redirect("file:///etc/passwd"); });
  server.Get("/broken", [](const auto&, auto& out) {
    out.status = 503;
    out.body = "later";
  });
  // One request per connection, so no idle connection stays open between fetches.
  server.set_keep_alive_max_count(1);
  const std::string root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  // The jthread joins when the test ends, which needs server.stop() to have run. An ASSERT that
  // returned early would skip it and hang, hence EXPECT throughout.
  const std::jthread serving([&] { server.listen_after_bind(); });

  // The raw space must reach the server as a space. In the form below, an unescaped "&" would
  // split the field and a "+" would be read as a space.
  const HttpResponse plain = Fetch(HttpRequest::Get(root + "/echo?text=a b"));
  EXPECT_TRUE(plain.Succeeded()) << plain.error;
  EXPECT_EQ(plain.body, "a b");
  EXPECT_EQ(Fetch(HttpRequest::PostForm(root + "/echo", {{"n", "1"}, {"text", "я & +"}})).body,
            "posted я & +");
  EXPECT_EQ(Fetch(HttpRequest::Get(root + "/moved")).body, "arrived");
  EXPECT_FALSE(Fetch(HttpRequest::Get(root + "/local")).Succeeded());

  const HttpResponse broken = Fetch(HttpRequest::Get(root + "/broken"));
  EXPECT_FALSE(broken.Succeeded());
  EXPECT_EQ(broken.status, 503);
  EXPECT_EQ(broken.body, "later");
  server.stop();
}

// The limit is set as the game loads, before the HTTP half has started.
TEST_F(NetworkTest, ALimitSetBeforeTheFirstRequestHolds) {
  for (const int limit : {1, 2}) {
    DesktopNetwork limited;
    limited.SetConnectionsPerHost(limit);
    Listener server;
    // Both handles are kept, since dropping one would free its place. The server never answers, so
    // the first request holds its connection and the second must wait or open another.
    const HttpHandle first = limited.Send(HttpRequest::Get(server.Url()));
    const HttpHandle second = limited.Send(HttpRequest::Get(server.Url()));
    int connections = 0;
    for (int tries = 0; tries < 3000 && connections < limit; ++tries, usleep(1000)) {
      limited.Poll();
      if (server.Accept()) ++connections;
    }
    // The loop stops as soon as the limit is reached, so this pause gives a connection too many
    // time to show. With a limit of 1 the count must stay 1 although two requests are waiting;
    // with 2 it shows that both may run at once.
    usleep(200'000);
    limited.Poll();
    if (server.Accept()) ++connections;
    EXPECT_EQ(connections, limit);
  }
}

TEST_F(NetworkTest, HopelessRequestsFail) {
  // An empty address, a scheme other than HTTP, no scheme at all, and a port where nothing is
  // expected to listen.
  for (const char* url : {"", "file:///etc/passwd", "example.org", "http://127.0.0.1:1/"}) {
    EXPECT_NE(Fetch(HttpRequest::Get(url)).error, "") << url;
  }
  // The connection succeeds but no answer comes, so only the timeout can end this one.
  EXPECT_NE(Fetch({.url = listener.Url(), .timeoutSeconds = 0.05}).error, "");
}

TEST_F(NetworkTest, ADownloadShowsProgressAndFailsWhenCutShort) {
  const HttpHandle response = network.Send(HttpRequest::Get(listener.Url()));
  ASSERT_TRUE(PollUntil([&] { return listener.Accept(); }));
  listener.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
  // Four bytes of the promised eight are exactly 0.5, so comparing floats for equality is sound.
  EXPECT_TRUE(PollUntil([&] { return response->progress == 0.5f; }));
  listener.HangUp();
  EXPECT_TRUE(PollUntil([&] { return response->done; }));
  EXPECT_FALSE(response->Succeeded());
}

TEST_F(NetworkTest, DroppingTheHandleCancels) {
  HttpHandle response = network.Send(HttpRequest::Get(listener.Url()));
  ASSERT_TRUE(PollUntil([&] { return listener.Accept(); }));
  EXPECT_TRUE(network.Busy());
  response.reset();
  // Cancelling shows at once, without a Poll; the peer may see the close only some polls later,
  // after reading the request.
  EXPECT_FALSE(network.Busy());
  EXPECT_TRUE(PollUntil([&] { return !listener.Read(); }));
}

TEST_F(NetworkTest, GoingOfflineFailsOldAndNewAtTheNextPoll) {
  std::vector<HttpHandle> responses;
  std::vector<std::unique_ptr<Socket>> sockets;
  // The first pass starts its pair while online and the second while offline. Neither fails on the
  // spot: a single Poll then ends all four.
  for (bool reachable : {true, false}) {
    network.OverrideReachable(reachable);
    responses.push_back(network.Send(HttpRequest::Get(listener.Url())));
    sockets.push_back(network.Connect("127.0.0.1", listener.port));
    EXPECT_EQ(sockets.back()->GetState(), Socket::State::Connecting);
  }
  network.Poll();
  for (const auto& response : responses) EXPECT_TRUE(response->done && !response->Succeeded());
  for (const auto& socket : sockets) EXPECT_EQ(socket->GetState(), Socket::State::Closed);
  EXPECT_FALSE(network.Busy());
}

TEST_F(NetworkTest, ASocketIsBusyUntilItsReplyIsWhole) {
  const std::string request(3'000'000, 'q');
  const auto socket = network.Connect("localhost", listener.port);
  socket->Send(request);
  socket->Send("!");
  ASSERT_TRUE(PollUntil([&] { return listener.Accept(); }));
  // The request is all "q", so a final "!" proves that both sends arrived whole and in order.
  ASSERT_TRUE(PollUntil([&] { return listener.Read() && listener.received.ends_with('!'); }));
  EXPECT_EQ(listener.received.size(), request.size() + 1);
  EXPECT_TRUE(network.Busy());

  listener.Write("re");
  ASSERT_TRUE(PollUntil([&] { return !network.Busy(); }));
  // Two bytes are too few for five, so Receive takes nothing and the socket counts as busy again
  // until more comes. After "ply." it yields "reply" and leaves the ".", which can still be read
  // once the peer has hung up.
  EXPECT_FALSE(socket->Receive(5));
  EXPECT_TRUE(network.Busy());
  listener.Write("ply.");
  ASSERT_TRUE(PollUntil([&] { return !network.Busy(); }));
  EXPECT_EQ(socket->Receive(5), "reply");
  EXPECT_FALSE(network.Busy());

  listener.HangUp();
  EXPECT_TRUE(PollUntil([&] { return socket->GetState() == Socket::State::Closed; }));
  EXPECT_EQ(socket->Receive(1), ".");
}

TEST_F(NetworkTest, HopelessSocketsClose) {
  // No host, a port above the highest possible 65,535, and a port where nothing is expected to
  // listen.
  for (auto [host, port] : {std::pair{"", 80}, {"127.0.0.1", 70'000}, {"127.0.0.1", 1}}) {
    const auto socket = network.Connect(host, port);
    EXPECT_TRUE(PollUntil([&] { return socket->GetState() == Socket::State::Closed; }));
    EXPECT_NE(socket->Error(), "");
  }
}

TEST_F(NetworkTest, HandlesMayOutliveTheNetwork) {
  auto shortLived = std::make_unique<DesktopNetwork>();
  const auto socket = shortLived->Connect("127.0.0.1", listener.port);
  const HttpHandle response = shortLived->Send(HttpRequest::Get(listener.Url()));
  // Gets both under way, so the network is destroyed with work in flight. The response is not
  // read, but its handle is released after the network is gone, which must do no harm.
  shortLived->Poll();
  shortLived.reset();
  socket->Send("too late");
  EXPECT_EQ(socket->GetState(), Socket::State::Closed);
}

}  // namespace
}  // namespace bw
