#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/network.h"

namespace asio {
class io_context;
}

namespace bw {

// The TCP half of DesktopNetwork, on Asio. All of it runs inside Poll, but for the name look-ups.
class TcpClient {
 public:
  TcpClient();
  ~TcpClient();

  std::unique_ptr<Socket> Connect(const std::string& host, int port);
  // A socket that closes with this error at the next Poll.
  std::unique_ptr<Socket> Refuse(const std::string& error);
  void Poll();
  void FailAll(const std::string& error);
  bool Busy() const;

 private:
  class Connection;
  class Handle;

  std::shared_ptr<asio::io_context> _context;
  std::vector<std::shared_ptr<Connection>> _connections;
};

}  // namespace bw
