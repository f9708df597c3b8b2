/*
 * Turns a network's token and user id into JSON and back under the same two keys, so that
 * ReadFromJson restores what GetJson wrote.
 */
#pragma once

#include <string>

#include "base/json.h"

namespace bw {

// A network's stored session.
struct BaseAuthData {
  static constexpr const char* TOKEN = "access_token";
  static constexpr const char* ID = "user_id";

  Json GetJson() const { return Json::Object({{TOKEN, access_token}, {ID, user_id}}); }
  void ReadFromJson(const Json& json) {
    access_token = json.GetString(TOKEN);
    user_id = json.GetString(ID);
  }

  std::string access_token;
  std::string user_id;
};

}  // namespace bw
