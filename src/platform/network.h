#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {

struct HttpRequest {
  using Fields = std::vector<std::pair<std::string, std::string>>;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string contentType);
  static HttpRequest PostForm(std::string url, const Fields& fields);

  // Only http and https. Redirects are followed and certificates verified.
  std::string url;
  std::string method = "GET";
  Fields headers;
  std::string body;
  // Real seconds for the whole request. With 0 only a connection that stalls is given up.
  double timeoutSeconds = 0;
  // Whether the system's proxy, if it has one, is used.
  bool useProxy = true;
};

// The answer to a request as far as it has come. It changes only inside Network::Poll.
struct HttpResponse {
  bool Succeeded() const { return done && error.empty(); }

  bool done = false;
  // 0 when the server never answered.
  int status = 0;
  // Empty on success. A status of 400 or more is an error too, and keeps its body. Never quotes the URL.
  std::string error;
  std::string body;
  // Of the download, from 0 to 1.
  float progress = 0;
};

// Dropping the last copy cancels the request.
using HttpHandle = std::shared_ptr<const HttpResponse>;

// A TCP connection that never blocks. Bytes move inside Network::Poll; destroying the socket closes it. It
// has no time limits of its own: the owner counts the time, and destroys a socket that it gives up on.
class Socket {
 public:
  enum class State { Connecting, Connected, Closed };

  virtual ~Socket() = default;

  virtual State GetState() const = 0;
  // Why it is closed.
  virtual const std::string& Error() const = 0;

  // Queues the bytes, also while connecting.
  virtual void Send(std::string_view bytes) = 0;
  virtual bool IsSending() const = 0;

  virtual size_t Available() const = 0;
  // Exactly `count` bytes, or nothing until that many have come. What came before a close can still be read.
  virtual std::optional<std::string> Receive(size_t count) = 0;
};

// HTTP and TCP for the main thread. Nothing blocks, and no answer comes before the next Poll, not even the
// failure for an empty address or for being offline.
class Network {
 public:
  virtual ~Network() = default;

  [[nodiscard]] virtual HttpHandle Send(HttpRequest request) = 0;
  [[nodiscard]] virtual std::unique_ptr<Socket> Connect(const std::string& host, int port) = 0;

  // How many HTTP connections may be open to one host; further requests wait.
  virtual void SetConnectionsPerHost(int limit) = 0;

  // Call once a frame.
  virtual void Poll() = 0;
  // Whether anything is awaited from the far side, so that a run on a virtual clock can give it real time.
  virtual bool Busy() const = 0;

  bool IsReachable() const { return _reachable ? *_reachable : DetectReachable(); }
  // Replaces what the device says; std::nullopt goes back to it. Overriding with false also breaks whatever
  // is in flight.
  void OverrideReachable(std::optional<bool> reachable) { _reachable = reachable; }

 protected:
  virtual bool DetectReachable() const = 0;
  bool IsForcedOffline() const { return _reachable == false; }

 private:
  std::optional<bool> _reachable;
};

}  // namespace bw
