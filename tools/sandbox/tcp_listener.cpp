/*
 * Accepts connections and holds a conversation on each in a detached thread, one message and one
 * reply at a time. Every conversation has its own number and session but shares the Hub, which
 * must outlive them all. It ends when a frame cannot be read, announces too great a length, or its
 * reply is not delivered.
 */
#include "sandbox/tcp_listener.h"

#include <arpa/inet.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <optional>
#include <thread>

#include "sandbox/hub.h"

namespace bw::sandbox {
namespace {

using Tcp = asio::ip::tcp;

constexpr uint32_t MAX_MESSAGE = 16 << 20;

std::optional<std::string> ReadFrame(Tcp::socket& socket) {
  asio::error_code error;
  uint32_t length = 0;
  asio::read(socket, asio::buffer(&length, sizeof length), error);
  // The length is checked before any memory is set aside for it. A length of zero is valid and
  // gives an empty message.
  if (error || ntohl(length) > MAX_MESSAGE) return std::nullopt;

  std::string text(ntohl(length), '\0');
  asio::read(socket, asio::buffer(text), error);
  if (error) return std::nullopt;
  return text;
}

std::string Frame(const std::string& text) {
  // The header counts the text alone: "hello" goes out as the bytes 0, 0, 0, 5 and then the text.
  const uint32_t length = htonl(static_cast<uint32_t>(text.size()));
  return std::string(reinterpret_cast<const char*>(&length), sizeof length) + text;
}

void Converse(Tcp::socket socket, int connection, Hub& hub) {
  asio::error_code error;
  socket.set_option(Tcp::no_delay(true), error);
  const auto write = [&](std::string_view bytes) {
    asio::write(socket, asio::buffer(bytes), error);
    return !error;
  };

  Json session = Json::Object();
  while (const auto text = ReadFrame(socket)) {
    const auto [reply, fault] = hub.HandleMessage(*text, connection, session);
    fault.WaitOutDelay();
    // A raw fault sends the body without its length.
    if (!fault.Deliver(fault.kind == Fault::Kind::Raw ? reply.body : Frame(reply.body), write)) return;
  }
}

}  // namespace

struct TcpListener::Acceptor {
  explicit Acceptor(int port)
      : socket(context, {asio::ip::make_address(LOOPBACK), static_cast<uint16_t>(port)}) {}

  // The context must stay declared before the socket, which is built on it and has to be destroyed
  // first.
  asio::io_context context;
  Tcp::acceptor socket;
};

TcpListener::TcpListener(int port) : _acceptor(std::make_unique<Acceptor>(port)) {}

// Defined here because unique_ptr needs the complete Acceptor to delete it.
TcpListener::~TcpListener() = default;

int TcpListener::Port() const {
  return _acceptor->socket.local_endpoint().port();
}

void TcpListener::Serve(Hub& hub) {
  for (int connection = 1;; ++connection) {
    asio::error_code error;
    Tcp::socket socket = _acceptor->socket.accept(error);
    if (!error) std::thread(Converse, std::move(socket), connection, std::ref(hub)).detach();
  }
}

}  // namespace bw::sandbox
