#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class StorageItem;

// A shelf of the collection, for a group of four seasons.
class StorageShelf : public Component {
 public:
  void Initalize(int group, const Action& callback);

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<StorageItem>> _items;
};

}  // namespace bw
