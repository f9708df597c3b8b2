#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "level_data/serializable_dictionary_base.h"

namespace bw {

// The values of one entry of a cell, as texts by field name. One table type thus serves every kind of item
// and is what a stored season holds. Work with it through the typed records of item_values.h.
class ValueDictionary : public SerializableDictionaryBase<std::string, std::string> {
 public:
  using OrderedMap::Get;
  using OrderedMap::Set;

  template <class T>
  static ValueDictionary From(const T& record) {
    ValueDictionary values;
    values.Set(record);
    return values;
  }

  // The types that a value text holds as a number, a bool or a string. A character and an enumeration are not
  // among them: an enumeration is held by its member's name.
  template <class T>
  static constexpr bool IsSimple() {
    return std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_floating_point_v<T> ||
           std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t> ||
           std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
           std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
           std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>;
  }

  // Fields without a text keep their defaults. Throws LevelDataError for a text that its field can't hold.
  template <class T>
  T Get() const {
    T record;
    record.ReadFrom(*this);
    return record;
  }

  // Keys that the record doesn't write are left as they are.
  template <class T>
  void Set(const T& record) {
    record.WriteTo(*this);
  }
};

}  // namespace bw
