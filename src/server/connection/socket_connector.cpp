/*
 * Sends one length-prefixed request over a TCP socket and hands back the reply, spread over frames
 * by coroutines. Send starts Exchange, which connects or reuses the socket, waits for each step
 * through WaitStep and lets ReadReply collect the answer. A failed step resets _socket, and that
 * empty pointer is how the later steps learn of the failure.
 */
#include "server/connection/socket_connector.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/network.h"
#include "platform/settings.h"

namespace bw {
namespace {

constexpr size_t LENGTH_BYTES = 4;

uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

}  // namespace

SocketConnector::SocketConnector() = default;
SocketConnector::~SocketConnector() = default;

std::string SocketConnector::Host() {
  return GetSettings().GetString("server.host");
}

int SocketConnector::Port() {
  return GetSettings().GetInt("server.port");
}

bool SocketConnector::IsFailureWord(std::string_view reply) {
  return reply == TIMEOUT_RESULT || reply == NO_CONNECTION_RESULT || reply == ANOTHER_REQUEST;
}

void SocketConnector::Send(const std::string& jsonMessage, ReplyCallback callback) {
  if (_requestStarted) return CallOnce(callback, ANOTHER_REQUEST);
  _requestStarted = true;
  StartRoutine(Exchange(PrepareMessage(jsonMessage), std::move(callback)));
}

void SocketConnector::CloseConnection() {
  if (!_socket) return;
  Log::Info("closing socket");
  _socket.reset();
}

std::string SocketConnector::PrepareMessage(const std::string& text) {
  std::string frame;
  // Highest byte first: a text of 300 bytes gets 0, 0, 1, 44 in front. ReadBigEndian does the
  // reverse for replies.
  for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(text.size() >> shift & 0xff);
  return frame + text;
}

void SocketConnector::Connect() {
  // Bytes that nobody asked for would be taken for the reply.
  if (_socket && (_socket->GetState() != Socket::State::Connected || _socket->Available() > 0))
    CloseConnection();
  // An empty host leaves _socket null, so the first WaitStep returns after one frame and the
  // caller gets "no connection".
  if (!_socket && !Host().empty()) _socket = GetNetwork().Connect(Host(), Port());
}

Routine SocketConnector::Exchange(std::string frame, ReplyCallback callback) {
  Connect();
  co_await WaitStep([this] { return _socket->GetState() == Socket::State::Connected; });
  if (_socket) {
    _socket->Send(frame);
    co_await WaitStep([this] { return !_socket->IsSending(); });
  }
  std::optional<std::string> reply;
  if (_socket) co_await ReadReply(&reply);

  // Cleared before the callback, so that the callback itself can send the next request instead of
  // being told that the line is busy.
  _requestStarted = false;
  CallOnce(callback, reply.value_or(NO_CONNECTION_RESULT));
}

Routine SocketConnector::ReadReply(std::optional<std::string>* reply) {
  std::optional<std::string> part;
  co_await WaitStep([&] { return (part = _socket->Receive(LENGTH_BYTES)).has_value(); });
  if (!part) co_return;

  const uint32_t length = ReadBigEndian(*part);
  Log::Info(Format("packet length: {0}", length));
  if (length > MAX_REPLY_BYTES) {
    Log::Warning("The game server announced a reply that is too long");
    co_return CloseConnection();
  }

  // The text grows by what really arrives, whatever was announced.
  std::string text;
  while (text.size() < length) {
    co_await WaitStep([&] {
      // Asks for what has arrived, but for at least 1 byte and at most what the reply still lacks:
      // with 10 announced, 6 read and 9 waiting, it asks for 4.
      part = _socket->Receive(std::clamp<size_t>(_socket->Available(), 1, length - text.size()));
      return part.has_value();
    });
    // Testing part would not do: if the socket goes before the condition runs, part still holds
    // the previous piece.
    if (!_socket) co_return;
    text += *part;
    _bytesReceived += part->size();
  }
  *reply = std::move(text);
}

Routine SocketConnector::WaitStep(std::function<bool()> isDone) {
  for (float timer = 0; timer < TIMEOUT; timer += Time::Delta()) {
    co_await NextFrame();
    // The socket is tested first because it can be closed between frames and the conditions
    // dereference it.
    if (!_socket || isDone()) co_return;
    if (_socket->GetState() == Socket::State::Closed) break;
  }
  const std::string& error = _socket->Error();
  Log::Warning("No connection to the game server: " + (error.empty() ? "it does not answer" : error));
  CloseConnection();
}

}  // namespace bw
