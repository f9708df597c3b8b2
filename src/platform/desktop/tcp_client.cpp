/*
 * Runs non-blocking TCP sockets on one shared io_context, whose handlers run inside Poll. Connect
 * lists a Connection and returns a Handle that forwards to it; the connection goes from look-up to
 * connect to a read loop, and writes start as bytes are queued. Nothing here is locked, so Poll
 * and the socket calls must stay on one thread. Poll drops closed connections from the list last,
 * once the handlers have run.
 */
#include "platform/desktop/tcp_client.h"

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

namespace bw {
namespace {

using asio::ip::tcp;

// A peer that sends more than this while nobody reads is cut off.
constexpr size_t MAX_UNREAD_BYTES = size_t{64} << 20;

}  // namespace

// Pending operations keep their connection alive, so it can outlast the handle that the game holds.
class TcpClient::Connection final : public Socket, public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(asio::io_context& context) : _resolver(context), _socket(context) {}

  void Open(const std::string& host, int port) {
    _resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                            Then([this](auto addresses) {
                              asio::async_connect(_socket, addresses, Then([this](auto) { OnConnected(); }));
                            }));
  }

  // The first reason stays: later calls return early, so the Handle's "Closed" never replaces an
  // earlier error. Operations cut off here still complete, and Step then finds the state Closed
  // and goes no further.
  void Close(const std::string& error) {
    if (_state == State::Closed) return;
    _state = State::Closed;
    _error = error;
    _resolver.cancel();
    asio::error_code ignored;
    _socket.close(ignored);
  }

  // After Receive(10) finds 4 bytes, this stays true until 10 have arrived. A successful Receive
  // sets the count to 0, so an idle connection is not waiting.
  bool IsAwaiting() const {
    return _state == State::Connecting ||
           (_state == State::Connected && (IsSending() || Available() < _awaited));
  }

  State GetState() const override { return _state; }
  const std::string& Error() const override { return _error; }
  bool IsSending() const override {
    return _state != State::Closed && !(_queued.empty() && _writing.empty());
  }
  size_t Available() const override { return _received.size(); }

  void Send(std::string_view bytes) override {
    _queued += bytes;
    // A send counts as waiting for at least one byte of answer; a larger count already asked for
    // stays.
    _awaited = std::max<size_t>(_awaited, 1);
    WriteQueued();
  }

  // Gives exactly `count` bytes or none. The state is not checked, so bytes that came before a
  // close can still be read.
  std::optional<std::string> Receive(size_t count) override {
    _awaited = count;
    if (Available() < count) return std::nullopt;
    std::string bytes = _received.substr(0, count);
    _received.erase(0, count);
    _awaited = 0;
    return bytes;
  }

 private:
  // A completion handler that goes on with `next`, unless the operation failed or the connection has closed.
  template <typename Next>
  struct Step {
    void operator()(const asio::error_code& error, auto result) const {
      if (error) connection->Close(error == asio::error::eof ? "Closed by the other side" : error.message());
      if (connection->_state != State::Closed) next(std::move(result));
    }

    std::shared_ptr<Connection> connection;
    Next next;
  };

  // The lambdas passed in capture a bare `this`, which the Step's shared pointer keeps valid.
  // shared_from_this needs an existing owner, so this cannot be called from the constructor.
  template <typename Next>
  Step<Next> Then(Next next) {
    return {shared_from_this(), std::move(next)};
  }

  void OnConnected() {
    _state = State::Connected;
    asio::error_code ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
    WriteQueued();
    ReadMore();
  }

  // One write runs at a time, and its buffer must not change until it completes, so new bytes
  // gather in `_queued`. If "ab" is being written when "cd" and "ef" are sent, "cdef" goes out
  // next as one write. Before the connection stands, bytes only queue, and OnConnected sends them.
  void WriteQueued() {
    if (_state != State::Connected || !_writing.empty() || _queued.empty()) return;
    _writing.swap(_queued);
    asio::async_write(_socket, asio::buffer(_writing), Then([this](size_t) {
                        _writing.clear();
                        WriteQueued();
                      }));
  }

  void ReadMore() {
    _socket.async_read_some(asio::buffer(_chunk), Then([this](size_t count) {
                              _received.append(_chunk.data(), count);
                              if (Available() > MAX_UNREAD_BYTES) return Close("Too much data");
                              ReadMore();
                            }));
  }

  tcp::resolver _resolver;
  tcp::socket _socket;
  State _state = State::Connecting;
  std::string _error;
  std::string _queued;
  std::string _writing;
  std::string _received;
  // How many bytes the owner is known to be waiting for.
  size_t _awaited = 0;
  std::array<char, 1 << 16> _chunk;
};

// What the game holds. It shares the context because a socket may be destroyed after its network.
class TcpClient::Handle final : public Socket {
 public:
  Handle(std::shared_ptr<asio::io_context> context, std::shared_ptr<Connection> connection)
      : _context(std::move(context)), _connection(std::move(connection)) {}
  ~Handle() override { _connection->Close("Closed"); }

  State GetState() const override { return _connection->GetState(); }
  const std::string& Error() const override { return _connection->Error(); }
  void Send(std::string_view bytes) override { _connection->Send(bytes); }
  bool IsSending() const override { return _connection->IsSending(); }
  size_t Available() const override { return _connection->Available(); }
  std::optional<std::string> Receive(size_t count) override { return _connection->Receive(count); }

 private:
  // Declared first, so that it is released after the connection, whose socket needs a living
  // context.
  std::shared_ptr<asio::io_context> _context;
  std::shared_ptr<Connection> _connection;
};

TcpClient::TcpClient() : _context(std::make_shared<asio::io_context>()) {}

TcpClient::~TcpClient() {
  FailAll("The network has shut down");
}

std::unique_ptr<Socket> TcpClient::Connect(const std::string& host, int port) {
  const auto& connection = _connections.emplace_back(std::make_shared<Connection>(*_context));
  connection->Open(host, port);
  return std::make_unique<Handle>(_context, connection);
}

std::unique_ptr<Socket> TcpClient::Refuse(const std::string& error) {
  const auto& connection = _connections.emplace_back(std::make_shared<Connection>(*_context));
  // Posted, so the caller first sees a connecting socket. Its place in the list keeps Poll from
  // returning before this runs.
  asio::post(*_context, [connection, error] { connection->Close(error); });
  return std::make_unique<Handle>(_context, connection);
}

void TcpClient::Poll() {
  if (_connections.empty()) return;
  // A context that has run out of work counts as stopped, and poll would run nothing until it is
  // restarted.
  _context->restart();
  _context->poll();
  std::erase_if(_connections,
                [](const auto& connection) { return connection->GetState() == Socket::State::Closed; });
}

void TcpClient::FailAll(const std::string& error) {
  for (const auto& connection : _connections) connection->Close(error);
}

bool TcpClient::Busy() const {
  return std::ranges::any_of(_connections, &Connection::IsAwaiting);
}

}  // namespace bw
