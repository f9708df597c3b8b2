#pragma once

#include <string>
#include <vector>

#include "server/messages/server_data_model.h"
#include "server/messages/server_messages.h"

namespace bw {

// Who the player is and what they have reached.
struct AuthenticationMessageParams {
  Json ToJsonObject() const;

  std::string first_name;
  std::string last_name;
  std::string ppid;
  std::string mobile_platform;
  std::string type;
  std::vector<std::string> friends;
  // By season.
  std::vector<std::optional<ServerDataModel::LevelsComplete>> seasons;
  std::vector<ServerDataModel::OpenedBags> opened_bags;
  // Flag n stands for season index n + 1.
  std::vector<bool> unlocked_levels;
};

struct AuthenticationMessage : BaseServerMessage<AuthenticationMessageParams> {
  static constexpr const char* START_METHOD = "authentication/start";
  static constexpr const char* SYNC_METHOD = "player/sync";

  AuthenticationMessage() : BaseServerMessage(START_METHOD) {}
};

}  // namespace bw
