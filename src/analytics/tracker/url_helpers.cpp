/*
 * Flattens JSON into a percent-encoded form body. ToQueryString calls itself for members and
 * items, handing the name so far down as key and prefix, and writes a name=value pair at each
 * leaf. PacketObjectToForm first turns both halves of a packet into texts, so that they travel as
 * two plain fields.
 */
#include "analytics/tracker/url_helpers.h"

#include "base/text.h"

namespace bw::MobileEventTracker::UrlHelpers {

namespace {

// Stricter than a browser's form encoding: only the unreserved characters of RFC 3986 stay.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const bool stays = isAlphanumeric || c == '-' || c == '.' || c == '_' || c == '~';
    // The cast keeps bytes above 127 positive where char is signed: é in UTF-8 becomes %C3%A9.
    escaped += stays ? std::string(1, c) : Format("%{0:X2}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace

std::string ToQueryString(const Json& request, const std::string& key, const std::string& prefix) {
  const std::string name = prefix.empty() ? key : Format("{0}[{1}]", prefix, key);
  std::vector<std::string> parts;
  for (const JsonMember& member : request.Members())
    parts.push_back(ToQueryString(member.value, member.key, name));
  for (const Json& item : request.Items())
    parts.push_back(ToQueryString(item, Format("{0}[{1}]", key, parts.size()), prefix));
  if (!parts.empty()) return Join(parts, "&");
  // The brackets are escaped with the name, so b[c]=2 leaves as b%5Bc%5D=2. An empty object or
  // array gives a name with nothing after the equals sign.
  return Escape(name) + "=" + (request.IsObject() || request.IsArray() ? "" : Escape(request.AsString()));
}

std::string PacketObjectToForm(const Json& request) {
  return ToQueryString(
      Json::Object({{"base", request["base"].Dump()}, {"packet", request["packet"].Dump()}}));
}

}  // namespace bw::MobileEventTracker::UrlHelpers
