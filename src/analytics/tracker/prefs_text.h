#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/tracker/cached_player_prefs.h"

// The text of the tracker's file: "key : value : type ; key : value : type". In keys and values a backslash
// stands before each backslash, colon and semicolon.
namespace bw::MobileEventTracker::PrefsText {

using Table = std::map<std::string, CachedPlayerPrefs::Value>;

std::string TextOf(const CachedPlayerPrefs::Value& value);
std::string Serialize(const Table& table);
// Nothing when the text is malformed. An entry of an unknown type is only skipped.
std::optional<Table> Deserialize(std::string_view text);

}  // namespace bw::MobileEventTracker::PrefsText
