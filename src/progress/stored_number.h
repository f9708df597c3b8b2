#pragma once

#include <string_view>

namespace bw {

class Json;

// Reads one number of a stored record that a damaged or tampered save may hold out of range, or as no
// number at all. Such a field must not cost the player the rest of the record: it is brought back to its
// nearest bound, or keeps the value it had when it is no number, and the log says which field it was.
struct StoredNumber {
  // Null reads as 0, as an absent key does.
  static void Read(const Json& value, int& field, int least, int most, std::string_view record,
                   std::string_view key);
  // Whether the value fitted. A field that did not is mended as above, without a word in the log, for
  // records whose every row would otherwise have a line of its own.
  static bool ReadQuietly(const Json& value, int& field, int least, int most);
};

}  // namespace bw
