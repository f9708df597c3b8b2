/*
 * Builds the game server's requests and keeps the login behind them alive. Requests go through
 * Send, which notices a lost connection, and on to the connector. Sync remembers its message as a
 * sign-in; when a later Sync or GetFriendScore reply calls for it, Reauthenticate drops the
 * connection and sends that sign-in again. The other requests go out without a retry.
 */
#include "server/connection/socket_worker.h"

#include "base/log.h"
#include "engine/scene/binder.h"
#include "server/messages/authentication_message.h"
#include "server/messages/server_data_model.h"

namespace bw {

bool SocketWorker::IsNormalMessage(const std::string& text) {
  ServerDataModel::BaseResponce responce;
  responce.ReadFromJson(text);
  return responce.IsNormal();
}

void SocketWorker::Bind(Binder& bind) {
  bind.Own(Connector);
}

void SocketWorker::Sync(AuthenticationMessage message, ReplyCallback callback) {
  // Tested before _prevAuthMessage is replaced, so that a refused sync doesn't change what the
  // next sign-in sends.
  if (Connector->IsBusy()) return CallOnce(callback, SocketConnector::ANOTHER_REQUEST);
  message.method = AuthenticationMessage::START_METHOD;
  _prevAuthMessage = message.ToJsonString();
  if (!_isAuthorized) return Authenticate(std::move(callback));

  message.method = AuthenticationMessage::SYNC_METHOD;
  Send(message.ToJsonString(), [this, callback](const std::string& reply) {
    // The sign-in's reply serves as the sync's answer; the sync isn't sent a second time.
    if (CallsForReauthentication(reply)) return Reauthenticate(callback);
    callback(reply);
  });
}

void SocketWorker::GetFriendScore(const std::string& message, ReplyCallback callback) {
  Send(message, [this, message, callback](const std::string& reply) {
    if (!CallsForReauthentication(reply)) return callback(reply);
    Reauthenticate([this, message, callback](const std::string& authReply) {
      // The repeat goes through plain Send, so a second bad reply reaches the caller instead of
      // starting another sign-in.
      if (_isAuthorized) return Send(message, callback);
      callback(authReply);
    });
  });
}

void SocketWorker::GetTop100(ReplyCallback callback) {
  Send(SimpleMessage("statistics/get_top").ToJsonString(), std::move(callback));
}

void SocketWorker::GetFriendsTop(ReplyCallback callback) {
  Send(SimpleMessage("statistics/get_friends_top").ToJsonString(), std::move(callback));
}

void SocketWorker::GetRemoteSeasons(int64_t lastSync, ReplyCallback callback) {
  Send(BaseServerMessage<LastSyncParams>("seasons/all", {lastSync}).ToJsonString(), std::move(callback));
}

void SocketWorker::MobileSpentCoins(const std::string& message, Action done) {
  Log::Info("MailMessengerAskLivesFirst start: " + message);
  Send(message, [done](const std::string& reply) {
    Log::Info("OnMailMessengerAskLivesFirst: " + reply);
    // The outcome matters to the log alone; done runs after a failure as well.
    if (IsNormalMessage(reply)) Log::Info("SUCCESS OnMobileSpentCoins");
    if (done) done();
  });
}

void SocketWorker::GetRealTime(const std::string& message, ReplyCallback callback) {
  SendForNormalReply(message, std::move(callback));
}

void SocketWorker::GetSalesSchedule(const std::string& message, ReplyCallback callback) {
  SendForNormalReply(message, std::move(callback));
}

void SocketWorker::MobileGetSpentCoinsGroupMessageRequests(const std::string& message,
                                                           ReplyCallback callback) {
  SendForNormalReply(message, std::move(callback));
}

void SocketWorker::CloseConnection() {
  Connector->CloseConnection();
  _isAuthorized = false;
  // Without a stored sign-in CallsForReauthentication is false, so the request that this close
  // cuts short can't sign in again when its "no connection" arrives on a later frame.
  _prevAuthMessage.reset();
}

void SocketWorker::Send(const std::string& message, ReplyCallback callback) {
  Connector->Send(message, [this, callback = std::move(callback)](const std::string& reply) {
    // The session went with the connection.
    if (reply == SocketConnector::NO_CONNECTION_RESULT) _isAuthorized = false;
    if (callback) callback(reply);
  });
}

void SocketWorker::SendForNormalReply(const std::string& message, ReplyCallback callback) {
  Send(message, [callback = std::move(callback)](const std::string& reply) {
    if (IsNormalMessage(reply)) callback(reply);
  });
}

void SocketWorker::Authenticate(ReplyCallback callback) {
  // Needs _prevAuthMessage to be set: Sync fills it just before, and Reauthenticate is reached
  // after CallsForReauthentication has found it.
  Send(*_prevAuthMessage, [this, callback = std::move(callback)](const std::string& reply) {
    _isAuthorized = IsNormalMessage(reply);
    callback(reply);
  });
}

void SocketWorker::Reauthenticate(ReplyCallback callback) {
  // Runs from a reply callback, when the connector has already dropped its busy flag, so the
  // sign-in that follows isn't refused.
  Connector->CloseConnection();
  _isAuthorized = false;
  Authenticate(std::move(callback));
}

// A busy line says nothing about the session, and closing it would break the request that is on it.
bool SocketWorker::CallsForReauthentication(const std::string& reply) const {
  return _prevAuthMessage && reply != SocketConnector::ANOTHER_REQUEST && !IsNormalMessage(reply);
}

}  // namespace bw
