#include "field/stages/stage_sequence.h"

#include <algorithm>

#include "base/log.h"
#include "field/field_controller.h"
#include "field/stages/bee_stage.h"
#include "field/stages/butterfly_stage.h"
#include "field/stages/cannon_stage.h"
#include "field/stages/chip_eater_stage.h"
#include "field/stages/creek_stage.h"
#include "field/stages/crow_stage.h"
#include "field/stages/explosive_stage.h"
#include "field/stages/locust_stage.h"
#include "field/stages/mole_stage.h"
#include "field/stages/rabbit_stage.h"
#include "field/stages/sand_stage.h"
#include "field/stages/sheep_stage.h"
#include "field/stages/snail_stage.h"
#include "field/stages/spider_stage.h"
#include "level/task_controller.h"

namespace bw {
namespace {

// A routine of one of the stages.
struct Turn {
  void (*create)(StageSequence& stages);
  Routine (*play)(StageSequence& stages);
};

template <class Stage>
Stage StageOf(Routine (Stage::*)());

template <auto Method>
constexpr Turn TURN{
    [](StageSequence& stages) { stages.Get<decltype(StageOf(Method))>(); },
    [](StageSequence& stages) { return (stages.Get<decltype(StageOf(Method))>().*Method)(); },
};

struct Row {
  ReasonsOfAMess reason;
  std::vector<Turn> turns;
  // Whether each turn after the first waits for the end of the frame.
  bool pausesBetweenTurns = true;
};

// What follows each of the player's moves. A row plays its turns, each written TURN<&SomeStage::Routine>, and
// then lets the field fall for its reason.
const Row SEQUENCE[] = {
    // Explosives count down; snails that have reached the top are paid off.
    {ReasonsOfAMess::SnailsDestruction,
     {TURN<&ExplosiveStage::InformExplosive>, TURN<&SnailStage::InformBribeSnail>},
     false},
    // Snails climb.
    {ReasonsOfAMess::SnailsMove, {TURN<&SnailStage::MoveSnails>}},
    // Lairs let out new snails.
    {ReasonsOfAMess::SnailsLair, {TURN<&SnailStage::SnailLairLogic>}},
    // Rabbits that have reached the top run away.
    {ReasonsOfAMess::RabbitsDestruction, {TURN<&RabbitStage::DestroyRabbitsOnTop>}},
    // Rabbits climb.
    {ReasonsOfAMess::RabbitsMove, {TURN<&RabbitStage::MoveRabbits>}},
    // Lairs let out new rabbits.
    {ReasonsOfAMess::RabbitsLair, {TURN<&RabbitStage::RabbitLairLogic>}},
    // Locusts hop.
    {ReasonsOfAMess::Locust, {TURN<&LocustStage::LocustLogic>}},
    // Nests breed.
    {ReasonsOfAMess::LocustNest, {TURN<&LocustStage::NestLogic>}},
    // Bees fly.
    {ReasonsOfAMess::Bees, {TURN<&BeeStage::BeeLogic>}},
    // Hives let out new bees.
    {ReasonsOfAMess::Hive, {TURN<&BeeStage::HiveLogic>}},
    // Creeks carry their items on.
    {ReasonsOfAMess::Creek, {TURN<&CreekStage::CreekLogic>}},
    // Butterflies leave the cabbages that were hit.
    {ReasonsOfAMess::CabbageButterfly, {TURN<&ButterflyStage::CabbageButterflyLogic>}},
    // Breakers trample a chip each.
    {ReasonsOfAMess::TileBreakerFinished, {TURN<&ChipEaterStage::TileBreakerLogic>}},
    // Twisters swallow a chip each.
    {ReasonsOfAMess::TwisterFinished, {TURN<&ChipEaterStage::TwisterLogic>}},
    // Spiders spin, cannons fire, sand spreads, moles dig down.
    {ReasonsOfAMess::SecondStageMecs,
     {TURN<&SpiderStage::SpiderLogic>, TURN<&CannonStage::CannonLogic>, TURN<&SandStage::CreateSpread>,
      TURN<&MoleStage::MoleLogic>}},
    // Moles come up; sheep turn their neighbours.
    {ReasonsOfAMess::Sheep, {TURN<&MoleStage::RefreshMoles>, TURN<&SheepStage::SheepLogic>}},
    // Crows recover.
    {ReasonsOfAMess::Crow, {TURN<&CrowStage::CrowLogic>}},
};

const Row* FindRow(ReasonsOfAMess reason) {
  return std::ranges::find(SEQUENCE, reason, &Row::reason);
}

}  // namespace

void StageSequence::Init() {
  for (const Row& row : SEQUENCE) {
    for (const Turn& turn : row.turns) turn.create(*this);
  }
  // By index, since one stage may ask for another that does not exist yet.
  for (std::size_t n = 0; n < _stages.size(); ++n) _stages[n]->Init();
}

void StageSequence::BeforeFall() {
  for (const auto& stage : _stages) stage->BeforeFall();
}

ReasonsOfAMess StageSequence::After(ReasonsOfAMess reason) {
  if (reason == ReasonsOfAMess::None) return SEQUENCE[0].reason;
  const Row* row = FindRow(reason);
  return row < std::end(SEQUENCE) - 1 ? row[1].reason : ReasonsOfAMess::None;
}

Routine StageSequence::Play(ReasonsOfAMess stage) {
  const Row& row = *FindRow(stage);
  for (const Turn& turn : row.turns) {
    if (row.pausesBetweenTurns && &turn != &row.turns.front()) co_await EndOfFrame();
    try {
      co_await turn.play(*this);
    } catch (const std::exception& exception) {
      // One creature's fault must not cost the player the level.
      Log::Exception(exception);
    }
    if (_field.blockGameTillLoose || _field.TaskController->GetIsLooseState()) co_return;
  }
  _field.reasonOffiledMovement = stage;
  _field.OnCombosDestroyed();
}

}  // namespace bw
