#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bw {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// An enumeration gets names by declaring `EnumTable<E> EnumEntries(E);` next to itself.
template <class E>
using EnumTable = std::span<const EnumEntry<E>>;

// Every member in declaration order.
template <class E>
EnumTable<E> MembersOf() {
  return EnumEntries(E{});
}

// Empty for a value that is no member. Where two members share a value, the first one listed wins.
template <class E>
std::string_view NameOf(E value) {
  for (const auto& entry : MembersOf<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// Looks a word up in any table of names; case matters.
template <class E>
std::optional<E> FindByName(EnumTable<E> table, std::string_view name) {
  for (const auto& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  return FindByName(MembersOf<E>(), name);
}

}  // namespace bw
