/*
 * Puts the Hub behind an HTTP server. Each request is translated for the Hub, and the outcome is
 * written back with its fault acted out. The constructor takes the port, so Port is known before
 * Serve starts to answer.
 */
#include "sandbox/http_listener.h"

#include <httplib.h>

#include "base/text.h"
#include "sandbox/hub.h"

namespace bw::sandbox {
namespace {

// Every delayed reply holds a thread, and the control interface must still get one.
constexpr size_t THREADS = 32;

Request ReadRequest(const httplib::Request& from) {
  Request request;
  request.method = from.method;
  request.path = from.path;
  request.body = from.body;
  for (const auto& [name, value] : from.params) request.params.Set(name, value);
  // Uploaded parts join the parameters under their field names, so a handler reads both alike.
  for (const auto& [name, part] : from.files) request.params.Set(name, part.content);
  // HTTP header names ignore case, so they are stored in lower case for lookup.
  for (const auto& [name, value] : from.headers) request.headers.Set(ToLower(name), value);
  return request;
}

void WriteReply(const Hub::Outcome& outcome, httplib::Response& to) {
  using Kind = Fault::Kind;
  const Reply& reply = outcome.reply;
  // The Hub has released its lock by now, so a delay holds up this reply alone.
  outcome.fault.WaitOutDelay();
  to.status = reply.status;
  if (!reply.location.empty()) to.set_header("Location", reply.location);

  const Kind kind = outcome.fault.kind;
  // These three spoil the delivery itself and need control of each write; any other reply goes out
  // whole.
  if (kind != Kind::Truncate && kind != Kind::Drip && kind != Kind::Drop) {
    to.set_content(reply.body, reply.contentType);
    return;
  }
  // A client can tell that the connection broke only if it was promised something.
  const std::string body = reply.body.empty() ? " " : reply.body;
  // Body and fault are copied because the library calls this after WriteReply has returned. The
  // full size is announced first, so an early false leaves the client short of bytes.
  to.set_content_provider(
      body.size(), reply.contentType, [body, fault = outcome.fault](size_t, size_t, httplib::DataSink& sink) {
        return fault.Deliver(body,
                             [&](std::string_view bytes) { return sink.write(bytes.data(), bytes.size()); });
      });
}

}  // namespace

HttpListener::HttpListener(int port) : _server(std::make_unique<httplib::Server>()), _port(port) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
  // One request per connection, so an idle client does not keep a thread.
  _server->set_keep_alive_max_count(1);
  _server->set_tcp_nodelay(true);
  // The library's default would let two sandboxes share one port.
  _server->set_socket_options([](socket_t) {});
  if (port == 0) _port = _server->bind_to_any_port(LOOPBACK);
  // A failed search for a free port leaves a negative number.
  if (_port < 0 || (port != 0 && !_server->bind_to_port(LOOPBACK, port))) {
    throw std::runtime_error(Format("Cannot listen on port {0}", port));
  }
}

// Defined here, where httplib::Server is a complete type, as unique_ptr needs.
HttpListener::~HttpListener() = default;

void HttpListener::Serve(Hub& hub) {
  const auto handle = [&hub](const httplib::Request& request, httplib::Response& response) {
    WriteReply(hub.HandleRequest(ReadRequest(request)), response);
  };
  // Takes all paths, since the Hub does its own routing.
  _server->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
  _server->listen_after_bind();
}

}  // namespace bw::sandbox
