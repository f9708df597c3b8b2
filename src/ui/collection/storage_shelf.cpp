/*
 * Gives its items consecutive seasons: with four items, group 3 starts at season 12 and covers 12
 * to 15.
 */
#include "ui/collection/storage_shelf.h"

#include "engine/scene/binder.h"
#include "ui/collection/storage_item.h"

namespace bw {

void StorageShelf::Bind(Binder& bind) {
  bind.Children(_items, "Item");
}

void StorageShelf::Initalize(int group, const Action& callback) {
  int season = group * static_cast<int>(_items.size());
  for (const auto& item : _items) item->Initalize(season++, callback);
}

}  // namespace bw
