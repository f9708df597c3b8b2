#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The saved entries of the game. Changes are seen at once, and reach the disk together at the next Flush.
// Values are texts, which may hold any bytes; a number is kept as its decimal text.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // Null when the key is absent. The pointer lasts until the key is changed.
  virtual const std::string* Find(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual void Delete(std::string_view key) = 0;
  // In alphabetical order.
  virtual std::vector<std::string> Keys() const = 0;
  // Writes all changes or none. A failure is logged, and the changes wait for the next flush.
  virtual bool Flush() = 0;
  // The same, without waiting for the disk where the store can help it: the changes are written as one
  // transaction soon after, and a later Flush waits for them. For saves that nothing hangs on.
  virtual void FlushSoon() = 0;

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  void DeleteAll();
};

}  // namespace bw
