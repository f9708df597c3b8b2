/*
 * Passes HTTP requests and socket messages to the sandbox's services, records them and picks the
 * fault each one meets. The first element of a path names the service, and "control" leads to the
 * commands that plant faults and read records. Both entry points hold one lock, so handlers,
 * records and faults are touched by one thread at a time. The fault goes back with the reply, and
 * the caller acts it out after the lock is released.
 */
#include "sandbox/hub.h"

#include <algorithm>

#include "base/text.h"
#include "sandbox/services.h"

namespace bw::sandbox {
namespace {

// Takes the first element off a path such as "/events/list".
std::string TakeFirstElement(std::string& path) {
  // The search starts at 1 to pass over the leading slash. "/events/list" gives "events" and
  // leaves "/list"; "/events" leaves nothing.
  const size_t end = std::min(path.find('/', 1), path.size());
  std::string first = Trim(path.substr(0, end), "/");
  path.erase(0, end);
  return first;
}

Reply Envelope(bool success, Json data) {
  return Reply::Of(
      Json::Object({{"success", success}, {"requestId", 0}, {"serverTimer", 0}, {"data", data}}));
}

}  // namespace

Hub::Hub(Options options) : _options(std::move(options)) {
  Service(*this, "control").Setting("sandbox.control", Service(*this, "control").Url());
  AddServices(*this);
}

Hub::Outcome Hub::HandleRequest(Request request) {
  const std::scoped_lock guard(_lock);
  const std::string service = TakeFirstElement(request.path);
  try {
    // Control requests are neither recorded nor met by faults, so a broken service can still be
    // healed. "/control/events/records" runs "records" on "events".
    if (service == "control") {
      const std::string target = TakeFirstElement(request.path);
      return {RunControl(target, Trim(request.path, "/"), Json::ParseObjectOrEmpty(request.body)), {}};
    }

    // Recorded before the fault is chosen, so refused requests show up too. The path no longer has
    // the service's name.
    _records[service].push_back(Json::Object({{"method", request.method},
                                              {"path", request.path},
                                              {"params", request.params},
                                              {"headers", request.headers},
                                              {"body", request.body}}));
    const Fault fault = TakeFault(service, request.path);
    if (fault.ReachesService()) return {RunRoute(service, request), fault};
    return {{fault.status, fault.body, "text/plain", {}}, fault};
  } catch (const std::exception& error) {
    return {Reply::Of(Json::Object({{"error", error.what()}}), 400), {}};
  }
}

Hub::Outcome Hub::HandleMessage(const std::string& text, int connection, Json& session) {
  const std::scoped_lock guard(_lock);
  const Json message = Json::ParseObjectOrEmpty(text);
  const std::string name = message.GetString("method");
  const auto method = _messages.find(name);
  // Unknown methods are filed under "server", where their records and faults are found.
  const std::string service = method == _messages.end() ? "server" : method->second.service;

  _records[service].push_back(Json::Object(
      {{"method", name}, {"params", message["params"]}, {"body", text}, {"connection", connection}}));
  const Fault fault = TakeFault(service, name);
  // Must come before the next test: a fault with a body does not reach the service either and
  // would be answered as "refused".
  if (fault.HasBody()) return {Reply::Bytes(fault.body, {}), fault};
  if (!fault.ReachesService()) return {Envelope(false, "refused"), fault};
  if (method == _messages.end()) return {Envelope(false, "unknown method"), fault};
  try {
    return {Envelope(true, method->second.handler(message["params"], session)), fault};
  } catch (const std::exception& error) {
    return {Envelope(false, error.what()), fault};
  }
}

Reply Hub::RunControl(const std::string& service, const std::string& command, const Json& arguments) {
  // A service's own command wins over a general one of the same name.
  if (const auto own = _controls.find(service + "/" + command); own != _controls.end()) {
    return Reply::Of(own->second(arguments));
  }
  if (command == "records") return Reply::Of(Json::ArrayOf(_records[service]));

  if (command == "fault") {
    // Faults queue up; an earlier one that matches is used first.
    _faults[service].push_back(Fault::Read(arguments));
  } else if (command == "heal") {
    _faults.erase(service);
  } else if (command == "forget") {
    _records.erase(service);
  } else {
    throw std::runtime_error(Format("The service {0} has no command {1}", service, command));
  }
  return Reply::Of(Json::Object());
}

Reply Hub::RunRoute(const std::string& service, Request& request) const {
  for (const Route& route : _routes) {
    std::smatch match;
    // The first matching route wins, and its pattern must cover the whole path, not just a part.
    if (route.service != service || !std::regex_match(request.path, match, route.pattern)) continue;
    // Skips the first entry, which is the whole match, and keeps the captured groups.
    request.groups.assign(match.begin() + 1, match.end());
    return route.handler(request);
  }
  return Reply::Status(404);
}

// A fault with count 2 meets two matching requests; then its count is 0 and the next match in the
// queue takes over. A negative count is never lowered. The caller gets a copy, or a fault of kind
// None when nothing matches.
Fault Hub::TakeFault(const std::string& service, const std::string& subject) {
  for (Fault& fault : _faults[service]) {
    if (fault.count == 0 || !Contains(subject, fault.match)) continue;
    if (fault.count > 0) --fault.count;
    return fault;
  }
  return {};
}

}  // namespace bw::sandbox
