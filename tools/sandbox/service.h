#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace bw::sandbox {

class Hub;

struct Request {
  std::string method;
  // What follows the service's name, starting with a slash.
  std::string path;
  // The groups of the route's pattern; the first is at 0.
  std::vector<std::string> groups;
  // The query and the form fields, as texts.
  Json params = Json::Object();
  // By their names in lower case.
  Json headers = Json::Object();
  std::string body;
};

struct Reply {
  static Reply Of(const Json& json, int status = 200) {
    return {status, json.Dump(), "application/json", {}};
  }
  static Reply Bytes(std::string body, std::string type) {
    return {200, std::move(body), std::move(type), {}};
  }
  static Reply Status(int status) { return {status, {}, "text/plain", {}}; }
  static Reply Redirect(std::string url) { return {302, {}, "text/plain", std::move(url)}; }

  int status = 200;
  std::string body;
  std::string contentType;
  std::string location;
};

using RouteHandler = std::function<Reply(const Request&)>;
// Takes a game-server message's "params" and the connection's own notes, and answers the reply's "data".
// Throwing makes the reply a failure.
using MessageHandler = std::function<Json(const Json& params, Json& session)>;
using ControlHandler = std::function<Json(const Json& arguments)>;

// One outside service's place in the sandbox. Whatever it receives is recorded under its name and is subject
// to the faults set for that name. Handlers run one at a time, so their state needs no lock.
//
// A service writes its messages by hand and never uses the game's records: a wrong key must not be able to
// agree with itself.
class Service {
 public:
  Service(Hub& hub, std::string name) : _hub(hub), _name(std::move(name)) {}

  // The address of one of this service's routes: Url("/list") is http://127.0.0.1:PORT/<name>/list.
  std::string Url(std::string_view path = {}) const;
  int TcpPort() const;
  // The folder given by --files, or empty.
  const std::string& FilesFolder() const;

  // What a GET of one of the sandbox's own addresses would give, for use inside a handler.
  Reply Fetch(const std::string& url) const;

  // An entry of the settings that --write-config writes, by its dotted path.
  void Setting(std::string_view path, Json value) const;
  // Any HTTP method on the paths that match the regular expression, such as "/users/(\\d+)".
  void Route(const std::string& pattern, RouteHandler handler) const;
  // A method of the game server's TCP protocol.
  void Message(const std::string& method, MessageHandler handler) const;
  // POST /control/<name>/<command>: lets a test or a person arrange and inspect the service.
  void Control(const std::string& command, ControlHandler handler) const;

 private:
  Hub& _hub;
  std::string _name;
};

}  // namespace bw::sandbox
