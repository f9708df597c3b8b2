#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/event.h"
#include "field/item_coords.h"

namespace bw {

class BaseItem;
class FieldController;
class Tile;
struct ComboInfoContainer;

// Plays one destruction at a time: hands out its hits, counts the items' reports, takes what is destroyed off
// the board and calls back after the last report.
class TilesDestroyer {
 public:
  explicit TilesDestroyer(FieldController& fieldController) : _fieldController(fieldController) {}

  // Destroys figures, all in this frame, and gives their centres their supertiles.
  void StartDestroyAnimation(const ComboInfoContainer& comboInfoContainer, Action onDestoyAnimationEnds);

  // Destroys a list of items and what they set off: prepare, then hit them all at once or one by one, then
  // end. A sequence with nothing to hit calls back from here.
  void PrepareDestroySequence(const std::vector<BaseItem*>& itemsList, Action onDestroyAnimationEnds);
  void DestroySequence();
  // Null stands for the listed items that have disappeared meanwhile.
  void DamageItemInSequence(const BaseItem* itemInSequence);
  void EndDamageSequence() { _sequenceMode = false; }

  // The report of one hit. With destroyTile the item leaves its cells: a tile then goes back to the pool, a
  // cannon or cabbage is destroyed, and any other item sees to its own node.
  void OnSingleTileDamaged(BaseItem& item, bool destroyTile);
  // The same report a little later. It is counted even if the item is hidden or gone by then.
  void ReportAfter(float seconds, BaseItem& item, bool destroyTile);
  // The same, with whether the item leaves its cells decided only when the pause is over, so that the hits
  // that arrive meanwhile are taken into account.
  void ReportAfter(float seconds, BaseItem& item, std::function<bool()> isDestroyed);
  void ClearMainField(ItemCoords coords);

  // A sequence that has been ended still counts as animated until its last report: the field must not fall
  // under hits that are being played.
  bool IsAnimated() const { return _isRunning || _sequenceMode; }
  // Once a frame.
  void Update();

 private:
  struct PlannedHit {
    Ref<BaseItem> item;
    void (BaseItem::*damage)(TilesDestroyer&);
    // The listed item of a sequence that sets this hit off.
    Ref<const BaseItem> mainItem;
    bool isPlayed = false;
  };
  struct LateReport {
    double time;
    Ref<BaseItem> item;
    std::function<bool()> isDestroyed;
  };

  void Begin(Action callback);
  void Plan(std::span<BaseItem* const> items, void (BaseItem::*damage)(TilesDestroyer&),
            const BaseItem* mainItem = nullptr);
  template <class Test>
  void PlayHits(Test test);
  void TakeOffBoard(BaseItem& item);
  void FinishIfReported();

  FieldController& _fieldController;
  std::vector<PlannedHit> _hits;
  std::vector<LateReport> _lateReports;
  std::vector<Ref<Tile>> _itemToRelease;
  int _destroyedTiles = 0;
  Action _callback;
  bool _isRunning = false;
  bool _sequenceMode = false;
  // The field must not fall while an item is still in the middle of its hit.
  bool _isHandingOut = false;
};

}  // namespace bw
