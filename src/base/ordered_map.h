#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bw {

// A map that iterates in the order of insertion, which decides ties and the order of random draws. It is a
// plain list searched from the front: right for tens of keys, wrong for thousands. Adding or removing a key
// ends references and iterators.
template <typename Key, typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using value_type = Entry;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    const size_t index = IndexOf(key);
    return index < size() ? &_entries[index].second : nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return IndexOf(key) < size(); }

  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // Throws std::out_of_range when the key is absent.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The map has no such key");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(key, Value{}).second;
  }

  // A key that is present keeps its place.
  void Set(const Key& key, Value value) {
    if (Value* old = Find(key)) {
      *old = std::move(value);
    } else {
      _entries.emplace_back(key, std::move(value));
    }
  }

  // Leaves a key that is present as it is, and answers false.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    _entries.emplace_back(key, std::move(value));
    return true;
  }

  bool Remove(const Key& key) {
    const size_t index = IndexOf(key);
    if (index == size()) return false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const Entry& entry : _entries) values.push_back(entry.second);
    return values;
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  size_t IndexOf(const Key& key) const {
    size_t index = 0;
    while (index < size() && !(_entries[index].first == key)) ++index;
    return index;
  }

  std::vector<Entry> _entries;
};

}  // namespace bw
