/*
 * Builds the JSON text of requests to the game server. One template joins a method name and a
 * parameter struct into a single object, and the derived messages fix the method name, so that
 * callers supply values alone. The parameter structs are aggregates, filled from braces in the
 * order of their fields, and each turns itself into the object sent under "params". The derived
 * messages can also be built without values; their keys are then still sent, with zeros or empty
 * strings.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/json.h"

namespace bw {

// A request to the game server. `Params` has `Json ToJsonObject() const`. The server expects the keys in the
// order in which they are written here, and never looks at the request's id.
template <class Params>
struct BaseServerMessage {
  explicit BaseServerMessage(std::string name, Params values = {})
      : method(std::move(name)), params(std::move(values)) {}

  // Holds the envelope alone. ToJsonString adds the parameters, so a text dumped from this object
  // would lack them.
  Json ToJsonObject() const { return Json::Object({{"method", method}, {"requestId", 0}}); }
  // The parameters go in last, after the method and the id: a SimpleMessage named "a/b" gives that
  // method, requestId 0 and an empty object as params.
  std::string ToJsonString() const { return ToJsonObject().Set("params", params.ToJsonObject()).Dump(); }

  std::string method;
  Params params;
};

struct EmptyParameters {
  Json ToJsonObject() const { return Json::Object(); }
};

using SimpleMessage = BaseServerMessage<EmptyParameters>;

struct LastSyncParams {
  Json ToJsonObject() const { return Json::Object({{"lastSync", lastSync}}); }

  // Unix milliseconds.
  int64_t lastSync = 0;
};

struct FriendMessageParams {
  Json ToJsonObject() const { return Json::Object({{"level", level}, {"season", season}}); }

  // Both fields are ints, so swapping them would still compile, yet {5, 2} would turn from level 5
  // of season 2 into level 2 of season 5.
  int level = 0;
  int season = 0;
};

struct FriendsServerMessage : BaseServerMessage<FriendMessageParams> {
  explicit FriendsServerMessage(FriendMessageParams values = {})
      : BaseServerMessage("friends/get_best_friends_mobile", values) {}
};

struct RealTimeMessageParams {
  Json ToJsonObject() const { return Json::Object({{"uid", uid}}); }

  std::string uid;
};

struct RealTimeMessage : BaseServerMessage<RealTimeMessageParams> {
  explicit RealTimeMessage(RealTimeMessageParams values = {})
      : BaseServerMessage("authentication/getServerTime", std::move(values)) {}
};

struct SalesScheduleParams {
  Json ToJsonObject() const {
    return Json::Object({{"app_version", app_version}, {"doc_version", doc_version}});
  }

  std::string app_version;
  std::string doc_version;
};

struct SalesScheduleMessage : BaseServerMessage<SalesScheduleParams> {
  explicit SalesScheduleMessage(SalesScheduleParams values = {})
      : BaseServerMessage("authentication/getMobileActions", std::move(values)) {}
};

struct MobileSpentCoinsParams {
  Json ToJsonObject() const { return Json::Object({{"payLogKey", payLogKey}, {"spentCoins", spentCoins}}); }

  std::string payLogKey;
  float spentCoins = 0;
};

struct MobileSpentCoinsMessage : BaseServerMessage<MobileSpentCoinsParams> {
  explicit MobileSpentCoinsMessage(MobileSpentCoinsParams values = {})
      : BaseServerMessage("authentication/mobileSpentCoins", std::move(values)) {}
};

struct MobileGetSpentCoinsGroupParams {
  Json ToJsonObject() const { return Json::Object({{"payLogKey", payLogKey}}); }

  std::string payLogKey;
};

struct MobileGetSpentCoinsGroupMessage : BaseServerMessage<MobileGetSpentCoinsGroupParams> {
  explicit MobileGetSpentCoinsGroupMessage(MobileGetSpentCoinsGroupParams values = {})
      : BaseServerMessage("authentication/mobileGetSpentCoinsGroup", std::move(values)) {}
};

}  // namespace bw
