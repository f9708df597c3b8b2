#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Cabbage;

// Butterflies whose cabbage was hit fly on round the circuit of cabbages. The cabbages go with the last
// butterfly.
class ButterflyStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  void BeforeFall() override;
  Routine CabbageButterflyLogic();
  void OnButterflyDied();

 private:
  // The cabbages that other butterflies have chosen in this turn.
  using Chosen = std::vector<Cabbage*>;

  void AddCabbageButterfly(ItemCoords coords, int lives);
  void DestroyCabbages();
  // Null when no cabbage is free.
  Cabbage* FindMoveForCabbageButterfly(const Chosen& chosen, int currentWaypoint) const;
  Cabbage* FindRandomMoveForCabbageButterfly(const Chosen& chosen) const;
  Cabbage* FindNextInCircuit(int currentWaypoint) const;

  std::vector<Ref<Cabbage>> _cabbages;
  int _maxOrderNumber = 0;
  int _butterfliesCount = 0;
  bool _areCabbagesDue = false;
};

}  // namespace bw
