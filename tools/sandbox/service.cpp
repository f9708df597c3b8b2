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

void Service::Setting(std::string_view path, Json value) const {
  Json* place = &_hub._settings;
  for (const std::string& key : Split(path, '.')) place = &place->Edit(key);
  *place = std::move(value);
}

void Service::Route(const std::string& pattern, RouteHandler handler) const {
  _hub._routes.push_back({_name, std::regex(pattern), std::move(handler)});
}

void Service::Message(const std::string& method, MessageHandler handler) const {
  _hub._messages[method] = {_name, std::move(handler)};
}

void Service::Control(const std::string& command, ControlHandler handler) const {
  _hub._controls[_name + "/" + command] = std::move(handler);
}

}  // namespace bw::sandbox
