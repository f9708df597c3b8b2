/*
 * Destroys groups of items and calls back once every hit is accounted for. StartDestroyAnimation
 * plays all its hits at once; PrepareDestroySequence only plans them, and DamageItemInSequence
 * then plays those of one item at a time. Reports come in through OnSingleTileDamaged or, after a
 * pause, through ReportAfter and Update. Both ways raise _destroyedTiles, which FinishIfReported
 * compares with the size of _hits. Tiles leave the board when they are reported destroyed, but go
 * back to the pool together at the end.
 */
#include "field/tiles_destroyer.h"

#include <algorithm>

#include "base/lists.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "field/damage_list.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "field/tile_pool_controller.h"

namespace bw {
namespace {

// How each list of a search is destroyed, in this order.
struct FigureRule {
  std::vector<CombinationInfo> ComboInfoContainer::* list;
  // What the centre becomes; with Simple it is destroyed like the rest.
  FigureType supertile;
  bool hitsNeighbours;
};

// Only the same-colour list spares the neighbours, and four of the kinds leave a supertile in the
// centre.
constexpr FigureRule FIGURE_RULES[] = {
    {&ComboInfoContainer::SameColor, FigureType::Simple, false},
    {&ComboInfoContainer::Simple, FigureType::Simple, true},
    {&ComboInfoContainer::LongHorizontal, FigureType::LongHorizontal, true},
    {&ComboInfoContainer::LongVertical, FigureType::LongVertical, true},
    {&ComboInfoContainer::SuperLong, FigureType::SuperLong, true},
    {&ComboInfoContainer::Crosses, FigureType::Cross, true},
    {&ComboInfoContainer::Double, FigureType::Simple, true},
};

void AddFigure(DamageList& list, const CombinationInfo& figure, const FigureRule& rule) {
  const bool becomesSupertile = rule.supertile != FigureType::Simple;
  // The centre is listed first, so that what it was fires, and not what it becomes.
  list.AddToDamageList(*figure.Center, becomesSupertile, rule.hitsNeighbours);
  if (Tile* center = figure.Center->AsTile(); center && becomesSupertile)
    center->ChangeSuperType(rule.supertile);
  for (BaseItem* item : figure.Items) list.AddToDamageList(*item, false, rule.hitsNeighbours);
}

}  // namespace

void TilesDestroyer::Begin(Action callback) {
  _hits.clear();
  _destroyedTiles = 0;
  _callback = std::move(callback);
  _isRunning = true;
}

void TilesDestroyer::Plan(std::span<BaseItem* const> items, void (BaseItem::*damage)(TilesDestroyer&),
                          const BaseItem* mainItem) {
  // One report is owed for each entry, so an item planned under two kinds of damage must report
  // twice.
  for (BaseItem* item : items) _hits.push_back({item, damage, mainItem});
}

template <class Test>
void TilesDestroyer::PlayHits(Test test) {
  // While this is set, reports are counted but can't finish the run. Otherwise the callback could
  // begin another destruction and clear _hits in the middle of the loop.
  _isHandingOut = true;
  for (PlannedHit& hit : _hits) {
    if (hit.isPlayed || !test(hit)) continue;
    hit.isPlayed = true;
    // A slow sequence can outlive an item that it has listed.
    if (BaseItem* item = hit.item.Get()) {
      (item->*hit.damage)(*this);
    } else {
      // An item that is gone can't report, so its hit is counted here.
      ++_destroyedTiles;
    }
  }
  _isHandingOut = false;
  FinishIfReported();
}

void TilesDestroyer::StartDestroyAnimation(const ComboInfoContainer& comboInfoContainer,
                                           Action onDestoyAnimationEnds) {
  Begin(std::move(onDestoyAnimationEnds));
  DamageList list(_fieldController.GetBoard(), _fieldController.Matches());
  for (const FigureRule& rule : FIGURE_RULES) {
    for (const CombinationInfo& figure : comboInfoContainer.*rule.list) AddFigure(list, figure, rule);
  }
  for (BaseItem* item : comboInfoContainer.BottomItems) list.AddToDamageList(*item, false, true);

  Plan(list.plain, &BaseItem::Damage);
  Plan(list.centers, &BaseItem::DamageAsCenter);
  Plan(list.nearItems, &BaseItem::DamageAsNearItem);
  DestroySequence();
}

void TilesDestroyer::PrepareDestroySequence(const std::vector<BaseItem*>& itemsList,
                                            Action onDestroyAnimationEnds) {
  Begin(std::move(onDestroyAnimationEnds));
  _sequenceMode = true;
  DamageList list(_fieldController.GetBoard(), _fieldController.Matches());
  for (BaseItem* item : itemsList) {
    // Marks where this item's own hits begin: if the first item adds 4 and the second 3, the
    // second's span starts at index 4 and holds 3.
    const std::size_t listedBefore = list.plain.size();
    list.AddToDamageList(*item, false, false);
    Plan(std::span(list.plain).subspan(listedBefore), &BaseItem::Damage, item);
  }
  // With nothing to hit no report would ever come, and the caller would wait for ever.
  FinishIfReported();
}

void TilesDestroyer::DestroySequence() {
  PlayHits([](const PlannedHit&) { return true; });
}

// Each listed item has to be named here in the end: hits left unplayed keep the count short and
// the callback waiting.
void TilesDestroyer::DamageItemInSequence(const BaseItem* itemInSequence) {
  PlayHits([itemInSequence](const PlannedHit& hit) { return hit.mainItem == itemInSequence; });
}

void TilesDestroyer::OnSingleTileDamaged(BaseItem& item, bool destroyTile) {
  if (destroyTile) TakeOffBoard(item);
  ++_destroyedTiles;
  FinishIfReported();
}

void TilesDestroyer::ReportAfter(float seconds, BaseItem& item, bool destroyTile) {
  ReportAfter(seconds, item, [destroyTile] { return destroyTile; });
}

// The question is asked when the pause is over, not now, so the answer can depend on what happens
// in between.
void TilesDestroyer::ReportAfter(float seconds, BaseItem& item, std::function<bool()> isDestroyed) {
  // Frame times that add up to the pause exactly must not miss it by a rounding error.
  constexpr double TOLERANCE = 1e-4;
  _lateReports.push_back({Time::SinceStart() + seconds - TOLERANCE, &item, std::move(isDestroyed)});
}

void TilesDestroyer::Update() {
  if (_lateReports.empty()) return;
  // One reading of the clock serves both the loop and the erase, so no report is erased without
  // having been counted.
  const auto isDue = [now = Time::SinceStart()](const LateReport& report) { return report.time <= now; };
  for (const LateReport& report : _lateReports) {
    if (!isDue(report)) continue;
    ++_destroyedTiles;
    if (!report.item) continue;
    // Taken before OnHitPlayed, which therefore can't change the answer.
    const bool destroyTile = report.isDestroyed();
    report.item->OnHitPlayed();
    if (destroyTile) TakeOffBoard(*report.item);
  }
  std::erase_if(_lateReports, isDue);
  FinishIfReported();
}

void TilesDestroyer::TakeOffBoard(BaseItem& item) {
  _fieldController.GetBoard().Remove(item);
  if (Tile* tile = item.AsTile()) {
    // A tile hit twice must enter the pool once, or GetFreeItem would hand it out as two.
    AddOnce(_itemToRelease, tile);
  } else if (item.Type == ItemType::Cannon || item.Type == ItemType::Cabbage) {
    item.GetNode().Destroy();
  }
}

void TilesDestroyer::ClearMainField(ItemCoords coords) {
  _fieldController.GetBoard().Clear(coords);
}

void TilesDestroyer::FinishIfReported() {
  if (!_isRunning || _isHandingOut || _destroyedTiles < std::ssize(_hits)) return;
  // The pool is filled and the run closed before the callback, which may want free tiles or begin
  // the next destruction.
  for (const Ref<Tile>& tile : _itemToRelease) _fieldController.PoolController->ReleaseItem(*tile);
  _itemToRelease.clear();
  _isRunning = false;
  CallOnce(_callback);
}

}  // namespace bw
