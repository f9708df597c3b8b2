#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/connection/socket_connector.h"

namespace bw {

struct AuthenticationMessage;

// The game server's operations. It keeps the session authorised, and signs in again, once, when a reply shows
// that the session is gone. A request made while another is in flight is answered "anoter request". Each
// request keeps its own callback, so a second request of a kind cannot leave the first one unanswered.
class SocketWorker : public Component {
 public:
  // A real reply that reports success.
  static bool IsNormalMessage(const std::string& text);

  // These answer exactly once, failure words included.
  void Sync(AuthenticationMessage message, ReplyCallback callback);
  void GetFriendScore(const std::string& message, ReplyCallback callback);
  void GetTop100(ReplyCallback callback);
  void GetFriendsTop(ReplyCallback callback);
  void GetRemoteSeasons(int64_t lastSync, ReplyCallback callback);
  void MobileSpentCoins(const std::string& message, Action done);

  // These pass on normal replies only.
  void GetRealTime(const std::string& message, ReplyCallback callback);
  void GetSalesSchedule(const std::string& message, ReplyCallback callback);
  void MobileGetSpentCoinsGroupMessageRequests(const std::string& message, ReplyCallback callback);

  // Ends the session for good: not even a request in flight signs that player in again.
  void CloseConnection();
  // The connection keeps no files; a reply is never written out.
  void SaveToFile(const std::string&, const std::string&) {}

  Ref<SocketConnector> Connector;

 private:
  void Bind(Binder& bind) override;

  void Send(const std::string& message, ReplyCallback callback);
  void SendForNormalReply(const std::string& message, ReplyCallback callback);
  void Authenticate(ReplyCallback callback);
  void Reauthenticate(ReplyCallback callback);
  bool CallsForReauthentication(const std::string& reply) const;

  // The last sync, as an "authentication/start".
  std::optional<std::string> _prevAuthMessage;
  bool _isAuthorized = false;
};

}  // namespace bw
