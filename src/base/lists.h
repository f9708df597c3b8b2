#pragma once

#include <algorithm>

namespace bw {

template <class Range, class Value>
bool ListContains(const Range& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Appends the value unless the list has it already.
template <class List, class Value>
void AddOnce(List& list, const Value& value) {
  if (!ListContains(list, value)) list.push_back(value);
}

}  // namespace bw
