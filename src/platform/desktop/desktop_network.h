#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/network.h"

namespace bw {

class HttpClient;
class TcpClient;

// The real network. Its HTTP and TCP halves start at their first use, so an offline game pays for neither.
class DesktopNetwork final : public Network {
 public:
  DesktopNetwork();
  ~DesktopNetwork() override;

  HttpHandle Send(HttpRequest request) override;
  std::unique_ptr<Socket> Connect(const std::string& host, int port) override;
  void SetConnectionsPerHost(int limit) override;
  void Poll() override;
  bool Busy() const override;

 private:
  bool DetectReachable() const override;

  HttpClient& Http();

  std::unique_ptr<HttpClient> _http;
  // Kept until the HTTP half starts, since the game sets it as it loads, online or not.
  std::optional<int> _connectionsPerHost;
  std::unique_ptr<TcpClient> _tcp;
  std::vector<std::pair<std::shared_ptr<HttpResponse>, const char*>> _refused;
  mutable int64_t _detectedAtSecond = -1;
  mutable bool _detected = false;
};

}  // namespace bw
