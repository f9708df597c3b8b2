#pragma once

#include <memory>

namespace bw::sandbox {

class Hub;

// The game server's port: messages framed by a 4-byte big-endian length, a thread for each connection.
class TcpListener {
 public:
  // Port 0 takes a free one. Throws when the port cannot be had.
  explicit TcpListener(int port);
  ~TcpListener();

  int Port() const;
  // Never returns.
  void Serve(Hub& hub);

 private:
  struct Acceptor;

  std::unique_ptr<Acceptor> _acceptor;
};

}  // namespace bw::sandbox
