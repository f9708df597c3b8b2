#include "journeys/saved_store.h"

#include <gmock/gmock.h>

#include "harness/error_log.h"
#include "platform/desktop/sqlite_store.h"

namespace bw {

uint64_t DigestOf(const KeyValueStore& store) {
  // FNV-1a, with a byte after each text that no text can end with.
  uint64_t digest = 1469598103934665603u;
  const auto mix = [&digest](std::string_view bytes) {
    for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    digest = (digest ^ 0x100) * 1099511628211u;
  };
  for (const std::string& key : store.Keys()) {
    mix(key);
    mix(*store.Find(key));
  }
  return digest;
}

uint64_t DigestOnDisk(const std::string& path) {
  const ErrorLog errors;
  const SqliteStore store(path);
  EXPECT_THAT(errors.All(), testing::IsEmpty());
  return DigestOf(store);
}

}  // namespace bw
