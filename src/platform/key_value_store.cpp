/*
 * Builds defaults, numbers and clearing on the operations that each store supplies.
 */
#include "platform/key_value_store.h"

#include "base/text.h"

namespace bw {

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(key);
  return value ? *value : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // Text that does not parse as a number also gives the fallback.
  return ParseInt(GetString(key)).value_or(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  SetString(key, ToText(value));
}

void KeyValueStore::DeleteAll() {
  // Keys returns copies, so Delete cannot disturb the loop.
  for (const std::string& key : Keys()) Delete(key);
}

}  // namespace bw
