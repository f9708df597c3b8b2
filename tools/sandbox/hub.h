#pragma once

#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "base/json.h"
#include "sandbox/fault.h"
#include "sandbox/service.h"

namespace bw::sandbox {

inline constexpr const char* LOOPBACK = "127.0.0.1";

// Stands between the two listeners and the services: finds the handler of a request, records the request and
// picks the fault that its reply is to meet. Any thread may call it.
class Hub {
 public:
  struct Options {
    int httpPort = 0;
    int tcpPort = 0;
    std::string filesFolder;
  };

  struct Outcome {
    Reply reply;
    Fault fault;
  };

  explicit Hub(Options options);

  const Json& GameSettings() const { return _settings; }

  // The request's path still starts with the service's name.
  Outcome HandleRequest(Request request);
  Outcome HandleMessage(const std::string& text, int connection, Json& session);

 private:
  friend class Service;

  struct Route {
    std::string service;
    std::regex pattern;
    RouteHandler handler;
  };

  struct Method {
    std::string service;
    MessageHandler handler;
  };

  Reply RunControl(const std::string& service, const std::string& command, const Json& arguments);
  Reply RunRoute(const std::string& service, Request& request) const;
  Fault TakeFault(const std::string& service, const std::string& subject);

  std::recursive_mutex _lock;
  Options _options;
  Json _settings = Json::Object();
  std::vector<Route> _routes;
  std::map<std::string, Method> _messages;
  std::map<std::string, ControlHandler> _controls;
  std::map<std::string, std::vector<Fault>> _faults;
  std::map<std::string, std::vector<Json>> _records;
};

}  // namespace bw::sandbox
