#pragma once

#include "base/ordered_map.h"

namespace bw {

// A table of the level model. Its order is that of the level file, and decides the order of goals and of
// random draws. A stored season holds it as two parallel lists, keys and values.
template <class TKey, class TValue>
using SerializableDictionaryBase = OrderedMap<TKey, TValue>;

}  // namespace bw
