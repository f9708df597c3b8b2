#pragma once

#include <cstdint>
#include <string>

namespace bw {

class KeyValueStore;

// One number for every key and value in the store, so that two stores can be compared at a glance.
uint64_t DigestOf(const KeyValueStore& store);
// The same of the store file at the path, read as the game's next start would read it. A damaged file fails
// the test.
uint64_t DigestOnDisk(const std::string& path);

}  // namespace bw
