/*
 * Sends HTTP requests and opens sockets through two clients, each made when first needed. A
 * request that is refused still gets a handle, and the next Poll writes its error there, so the
 * caller can wait for it like any other. Poll then drives the clients that exist, after failing
 * what they have under way if the game is forced offline.
 */
#include "platform/desktop/desktop_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

#include "base/text.h"
#include "platform/desktop/curl_library.h"
#include "platform/desktop/http_client.h"
#include "platform/desktop/tcp_client.h"

namespace bw {
namespace {

constexpr const char* OFFLINE = "No internet connection";
constexpr const char* NO_ADDRESS = "No address";
constexpr const char* NOT_HTTP = "Not an http or https address";
constexpr const char* NO_HTTP = "HTTP is not available";

bool HasOutsideInterface() {
  ifaddrs* interfaces = nullptr;
  // Where the system will not tell, let the requests find out.
  if (getifaddrs(&interfaces) != 0) return true;

  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // An interface can come without an address, and then its pointer is null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // A computer with nothing but loopback counts as offline. A local network with no way out
    // still counts as reachable, and there the request itself has to fail.
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

bool IsHttp(const std::string& url) {
  const std::string lowered = ToLower(url);
  return lowered.starts_with("http://") || lowered.starts_with("https://");
}

template <typename Client>
Client& Started(std::unique_ptr<Client>& client) {
  if (!client) client = std::make_unique<Client>();
  return *client;
}

}  // namespace

DesktopNetwork::DesktopNetwork() = default;
DesktopNetwork::~DesktopNetwork() = default;

HttpHandle DesktopNetwork::Send(HttpRequest request) {
  const auto refuse = [this](const char* error) {
    // The list and the caller share one response, which is how Poll reaches the caller's handle
    // later.
    return _refused.emplace_back(std::make_shared<HttpResponse>(), error).first;
  };
  // The address is judged before the connection, so a bad one gives the same error online and
  // offline. Libcurl is loaded last, only for a request that is really to be sent.
  if (request.url.empty()) return refuse(NO_ADDRESS);
  if (!IsHttp(request.url)) return refuse(NOT_HTTP);
  if (IsForcedOffline()) return refuse(OFFLINE);
  if (!CurlLibrary::Load()) return refuse(NO_HTTP);
  return Http().Send(std::move(request));
}

std::unique_ptr<Socket> DesktopNetwork::Connect(const std::string& host, int port) {
  // Made even for a connection that is refused, since the client also supplies the refused socket.
  TcpClient& tcp = Started(_tcp);
  if (host.empty() || port <= 0 || port > 0xFFFF) return tcp.Refuse(NO_ADDRESS);
  if (IsForcedOffline()) return tcp.Refuse(OFFLINE);
  return tcp.Connect(host, port);
}

void DesktopNetwork::Poll() {
  for (const auto& [response, error] : _refused) *response = {.done = true, .error = error};
  _refused.clear();

  if (_http) {
    if (IsForcedOffline()) _http->FailAll(OFFLINE);
    _http->Poll();
  }
  if (_tcp) {
    if (IsForcedOffline()) _tcp->FailAll(OFFLINE);
    _tcp->Poll();
  }
}

void DesktopNetwork::SetConnectionsPerHost(int limit) {
  // Remembered as well as passed on, so that a limit set before the first request reaches the
  // client when Http makes it.
  _connectionsPerHost = limit;
  if (_http) _http->SetConnectionsPerHost(limit);
}

HttpClient& DesktopNetwork::Http() {
  if (!_http) {
    _http = std::make_unique<HttpClient>();
    if (_connectionsPerHost) _http->SetConnectionsPerHost(*_connectionsPerHost);
  }
  return *_http;
}

bool DesktopNetwork::Busy() const {
  return (_http && _http->Busy()) || (_tcp && _tcp->Busy());
}

// Some callers ask every frame, so the system is asked once a second at most.
bool DesktopNetwork::DetectReachable() const {
  // Compared for difference, not for being later, so a clock that is set back does not freeze the
  // old answer.
  if (const int64_t second = std::time(nullptr); second != _detectedAtSecond) {
    _detectedAtSecond = second;
    _detected = HasOutsideInterface();
  }
  return _detected;
}

}  // namespace bw
