#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class Socket;

// Receives the server's reply, or one of the connector's failure words.
using ReplyCallback = std::function<void(const std::string&)>;

// The one TCP connection to the game server. It carries one request at a time, as a JSON text behind its
// length. Replies are matched to requests by order alone, so every failure closes the connection: a reply
// that comes late must not answer the next request.
class SocketConnector : public Component {
 public:
  // For each step of a request: connecting, sending, and every read.
  static constexpr float TIMEOUT = 15;
  // No honest reply comes near it: a longer announcement is taken for garbage rather than waited for.
  static constexpr uint32_t MAX_REPLY_BYTES = 48 << 20;
  static constexpr const char* TIMEOUT_RESULT = "timeout";
  static constexpr const char* NO_CONNECTION_RESULT = "no connection";
  static constexpr const char* ANOTHER_REQUEST = "anoter request";

  SocketConnector();
  ~SocketConnector() override;

  static std::string Host();
  static int Port();
  static bool IsFailureWord(std::string_view reply);

  // Answers exactly once: at once while another request is in flight, otherwise on a later frame.
  void Send(const std::string& jsonMessage, ReplyCallback callback);
  // A request in flight ends with "no connection".
  void CloseConnection();
  bool IsBusy() const { return _requestStarted; }
  // Of all replies so far.
  size_t BytesReceived() const { return _bytesReceived; }

 private:
  static std::string PrepareMessage(const std::string& text);

  void Connect();
  Routine Exchange(std::string frame, ReplyCallback callback);
  Routine ReadReply(std::optional<std::string>* reply);
  // Closes the connection unless the condition comes to hold in time.
  Routine WaitStep(std::function<bool()> isDone);

  std::unique_ptr<Socket> _socket;
  size_t _bytesReceived = 0;
  bool _requestStarted = false;
};

}  // namespace bw
