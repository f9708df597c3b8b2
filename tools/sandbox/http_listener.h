#pragma once

#include <memory>

namespace httplib {
class Server;
}

namespace bw::sandbox {

class Hub;

// The sandbox's HTTP port.
class HttpListener {
 public:
  // Port 0 takes a free one. Throws when the port cannot be had.
  explicit HttpListener(int port);
  ~HttpListener();

  int Port() const { return _port; }
  // Never returns.
  void Serve(Hub& hub);

 private:
  std::unique_ptr<httplib::Server> _server;
  int _port;
};

}  // namespace bw::sandbox
