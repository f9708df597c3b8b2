#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Creek;

// Every creek carries its items on along the stream. All turn as often as the fastest of them asks.
class CreekStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  Routine CreekLogic();

 private:
  // The cells of one creek, in the order of the flow.
  using Path = std::vector<ItemCoords>;

  Creek* CreekAt(ItemCoords cell) const;
  // Empty when the creek is no closed ring.
  Path BuildCreekList(Creek& start) const;
  Creek* FindExit(const Creek& entry) const;
  // Plans the moves, and starts the passages through portals.
  void RotateCreek(const Path& path, std::vector<RoutineHandle>& dives);
  void OnRotateCreeksDone() const;

  std::vector<Path> _creeksList;
  int _passes = 0;
};

}  // namespace bw
