#pragma once

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bw {

// A table of the level model. It keeps the order in which keys were first added, which decides the order of
// goals and of random draws. Tables hold a handful of pairs, so they are flat and searched from the front.
template <class TKey, class TValue>
class SerializableDictionaryBase {
 public:
  using Pair = std::pair<TKey, TValue>;

  SerializableDictionaryBase() = default;
  SerializableDictionaryBase(std::initializer_list<Pair> pairs) {
    for (const auto& [key, value] : pairs) Set(key, value);
  }

  // From the stored form, two parallel lists. A repeated key keeps its last value; a key beyond the values
  // gets the default.
  static SerializableDictionaryBase FromLists(const std::vector<TKey>& keys,
                                              const std::vector<TValue>& values) {
    SerializableDictionaryBase table;
    for (std::size_t i = 0; i < keys.size(); ++i)
      table.Set(keys[i], i < values.size() ? values[i] : TValue{});
    return table;
  }
  auto Keys() const { return std::views::keys(_pairs); }
  auto Values() const { return std::views::values(_pairs); }

  int Count() const { return static_cast<int>(_pairs.size()); }
  bool IsEmpty() const { return _pairs.empty(); }
  bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

  // Null when the key is absent.
  const TValue* Find(const TKey& key) const {
    const auto found = std::ranges::find(_pairs, key, &Pair::first);
    return found == _pairs.end() ? nullptr : &found->second;
  }
  TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }

  // Throws when the key is absent.
  const TValue& At(const TKey& key) const {
    if (const TValue* value = Find(key)) return *value;
    throw std::out_of_range("the table has no such key");
  }

  TValue GetOrDefault(const TKey& key) const {
    const TValue* value = Find(key);
    return value ? *value : TValue{};
  }

  // A key that is set again keeps its place.
  void Set(TKey key, TValue value) {
    if (TValue* present = Find(key)) {
      *present = std::move(value);
    } else {
      _pairs.emplace_back(std::move(key), std::move(value));
    }
  }

  // Throws when the key is already there.
  void Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("the table already has this key");
    _pairs.emplace_back(std::move(key), std::move(value));
  }

  bool Remove(const TKey& key) {
    const auto found = std::ranges::find(_pairs, key, &Pair::first);
    if (found == _pairs.end()) return false;
    _pairs.erase(found);
    return true;
  }
  void Clear() { _pairs.clear(); }

  auto begin() const { return _pairs.begin(); }
  auto end() const { return _pairs.end(); }

  bool operator==(const SerializableDictionaryBase&) const = default;

 private:
  std::vector<Pair> _pairs;
};

}  // namespace bw
