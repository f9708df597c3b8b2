#pragma once

#include <type_traits>
#include <vector>

#include "field/item_coords.h"
#include "field/items/moving_item.h"
#include "level_data/item_data_type_helper.h"

namespace bw {

// Where everything lies: the four layers of the field, and the locusts and bees that ride on the main one.
// Every look-up answers null for an empty cell and for one off the field.
class Board {
 public:
  BaseItem* At(ItemLayerType layer, ItemCoords cell) const {
    return cell.IsValid() ? _layers[IndexOf(layer)][cell].Get() : nullptr;
  }
  BaseItem* Main(ItemCoords cell) const { return At(ItemLayerType::Main, cell); }
  BaseItem* Back(ItemCoords cell) const { return At(ItemLayerType::Back, cell); }
  BaseItem* Substrate(ItemCoords cell) const { return At(ItemLayerType::Substrate, cell); }
  BaseItem* SubstrateBack(ItemCoords cell) const { return At(ItemLayerType::SubstrateBack, cell); }

  // The cell's item if it is a T. Make T final, and the cast is a single comparison.
  template <class T>
  T* Get(ItemCoords cell, ItemLayerType layer = ItemLayerType::Main) const {
    BaseItem* item = At(layer, cell);
    if (!item) return nullptr;
    if constexpr (std::is_same_v<T, Tile>) {
      return item->AsTile();
    } else if constexpr (std::is_same_v<T, CoveredItem>) {
      return item->AsCovered();
    } else if constexpr (std::is_same_v<T, SelectableItem>) {
      return item->AsSelectable();
    } else if constexpr (std::is_same_v<T, MovingItem>) {
      return item->AsMoving();
    } else {
      return dynamic_cast<T*>(item);
    }
  }

  template <class T>
  std::vector<T*> All(const ScanOrder& order, ItemLayerType layer = ItemLayerType::Main) const {
    return Where<T>(order, [](T&) { return true; }, layer);
  }

  template <class T, class Test>
  std::vector<T*> Where(const ScanOrder& order, Test test, ItemLayerType layer = ItemLayerType::Main) const {
    std::vector<T*> items;
    for (const ItemCoords cell : order) {
      if (T* item = Get<T>(cell, layer); item && test(*item)) items.push_back(item);
    }
    return items;
  }

  // Whether the cell's item on that layer is of this kind.
  bool Holds(ItemCoords cell, ItemType type, ItemLayerType layer = ItemLayerType::Main) const;

  bool IsSnailLair(ItemCoords cell) const { return Holds(cell, ItemType::SnailLair, ItemLayerType::Back); }
  bool IsRabbitLair(ItemCoords cell) const { return Holds(cell, ItemType::RabbitLair, ItemLayerType::Back); }
  bool IsCreek(ItemCoords cell) const { return Holds(cell, ItemType::Creek, ItemLayerType::Back); }
  // The grounds that creatures which take a chip's place keep off.
  bool HasLairOrCreek(ItemCoords cell) const {
    return IsSnailLair(cell) || IsRabbitLair(cell) || IsCreek(cell);
  }
  bool HasBedOrCrop(ItemCoords cell) const { return Substrate(cell) || SubstrateBack(cell); }

  // Writes one cell and nothing else.
  void Set(ItemLayerType layer, ItemCoords cell, BaseItem* item) { _layers[IndexOf(layer)][cell] = item; }
  // These three work on the main layer. The first two also set the items' Coords.
  void Put(BaseItem& item, ItemCoords cell);
  void Exchange(BaseItem& first, BaseItem& second);
  void Clear(ItemCoords cell) { Set(ItemLayerType::Main, cell, nullptr); }
  // Takes the item out of whichever cells hold it.
  void Remove(const BaseItem& item);

  // Whether the cell's item may fall or be moved. True for an empty cell.
  bool CheckCanMove(ItemCoords cell) const;
  // Whether the cell's item can be part of a match.
  bool CheckCanMakeCombo(ItemCoords cell) const;

  // A rider is found by its own Coords, and its kind is Locust or Bee.
  void AddRider(MovingItem& rider) { _riders.emplace_back(&rider); }
  void RemoveRider(const MovingItem& rider);
  MovingItem* GetRider(ItemType type, ItemCoords cell) const;
  MovingItem* GetLocust(ItemCoords cell) const { return GetRider(ItemType::Locust, cell); }
  MovingItem* GetBee(ItemCoords cell) const { return GetRider(ItemType::Bee, cell); }
  // The riders that this item takes along when it is moved.
  std::vector<MovingItem*> RidersOf(BaseItem& carrier) const;
  // All the locusts, or all the bees, oldest first.
  template <class T>
  std::vector<T*> Riders() const {
    std::vector<T*> riders;
    for (const Ref<MovingItem>& rider : _riders) {
      if (T* match = dynamic_cast<T*>(rider.Get())) riders.push_back(match);
    }
    return riders;
  }

 private:
  static constexpr int IndexOf(ItemLayerType layer) { return static_cast<int>(layer) - 1; }

  std::array<CellGrid<Ref<BaseItem>>, 4> _layers;
  std::vector<Ref<MovingItem>> _riders;
};

}  // namespace bw
