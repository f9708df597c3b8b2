#pragma once

#include <string>

#include "base/json.h"

// The form bodies that the collector reads.
namespace bw::MobileEventTracker::UrlHelpers {

// {"a": 1, "b": {"c": 2}, "d": ["x"]} becomes a=1&b[c]=2&d[0]=x, percent-encoded.
std::string ToQueryString(const Json& request, const std::string& key = {}, const std::string& prefix = {});
// The fields "base" and "packet", each holding a JSON text.
std::string PacketObjectToForm(const Json& request);

}  // namespace bw::MobileEventTracker::UrlHelpers
