/*
 * Connects a service to the hub's tables: its routes, messages and controls are stored with the
 * service's name, and its addresses are built from the hub's HTTP port and that name. Fetch goes
 * the other way and turns such an address back into a request for the hub.
 */
#include "sandbox/service.h"

#include "base/text.h"
#include "sandbox/hub.h"

namespace bw::sandbox {

std::string Service::Url(std::string_view path) const {
  return Format("http://{0}:{1}/{2}{3}", LOOPBACK, _hub._options.httpPort, _name, path);
}

int Service::TcpPort() const {
  return _hub._options.tcpPort;
}

const std::string& Service::FilesFolder() const {
  return _hub._options.filesFolder;
}

// Only the reply is passed on, so a fault picked for this request has no effect here. An address
// outside the sandbox gives 502.
Reply Service::Fetch(const std::string& url) const {
  const std::string origin = Format("http://{0}:{1}/", LOOPBACK, _hub._options.httpPort);
  if (!url.starts_with(origin)) return Reply::Status(502);

  // Keeps the slash that ends the origin: an origin followed by "ok/a?x=1#t" leaves "/ok/a?x=1".
  const std::string target = Split(url, '#')[0].substr(origin.size() - 1);
  // Without a query this is the target's length, which keeps both substr calls in range.
  const size_t query = std::min(target.find('?'), target.size());
  Request request{.method = "GET", .path = target.substr(0, query)};
  for (const std::string& pair : SplitNonEmpty(Trim(target.substr(query), "?"), '&')) {
    const size_t equals = pair.find('=');
    request.params.Set(UnescapeUrl(pair.substr(0, equals)),
                       equals == pair.npos ? "" : UnescapeUrl(pair.substr(equals + 1)));
  }
  return _hub.HandleRequest(std::move(request)).reply;
}

void Service::Setting(std::string_view path, Json value) const {
  Json* place = &_hub._settings;
  for (const std::string& key : Split(path, '.')) place = &place->Edit(key);
  *place = std::move(value);
}

void Service::Route(const std::string& pattern, RouteHandler handler) const {
  _hub._routes.push_back({_name, std::regex(pattern), std::move(handler)});
}

// The key is the method alone, so a second handler for the same method replaces the first, even
// one from another service.
void Service::Message(const std::string& method, MessageHandler handler) const {
  _hub._messages[method] = {_name, std::move(handler)};
}

void Service::Control(const std::string& command, ControlHandler handler) const {
  _hub._controls[_name + "/" + command] = std::move(handler);
}

}  // namespace bw::sandbox
