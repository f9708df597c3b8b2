#include "levels/trial/play_tester.h"

#include "app/app_controller.h"
#include "engine/engine.h"
#include "field/field_controller.h"
#include "harness/level_control.h"
#include "level/task_controller.h"
#include "level_data/level_loader.h"
#include "levels/level_numbers.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

// The rules don't depend on the length of a frame, and the fewer frames, the quicker.
constexpr int FRAMES_PER_SECOND = 1;
// Opening a level saves the player's record twice, which with a whole map in it takes as long as the play.
// So levels on trial stand in for an early one that teaches nothing, and the record ends soon after it.
constexpr int TRIAL_LEVEL = 201;

// Writes down a play as it goes, for as long as it exists.
class Scorekeeper : public Tracked {
 public:
  Scorekeeper(FieldController& field, Play& play) : _tasks(*field.TaskController), _play(play) {
    play.goals.resize(_tasks.GetCurrentTask().size());
    field.OnStepEnded.Subscribe(this, &Scorekeeper::Note);
    field.OnFieldSettled.Subscribe(
        this, [&play](ReasonsOfAMess reason) { play.shuffles += reason == ReasonsOfAMess::MixField; });
  }

  void Note() {
    _play.moves = _tasks.UsedSteps;
    _play.points = _tasks.GetPoints();
    for (int n = 0; Play::Goal & goal : _play.goals) {
      const int left = _tasks.GetTaskNumber(n);
      goal.collected = _tasks.GetTermTaskNumber(n++) - left;
      // Worms can come back.
      if (left > 0 || goal.metAt == 0) goal.metAt = left > 0 ? 0 : _play.moves;
    }
  }

 private:
  const TaskController& _tasks;
  Play& _play;
};

}  // namespace

void StartBuiltInLevel(Simulation& game, int number) {
  if (number <= LAST_MAP_LEVEL) return StartLevel(game, number);
  StartLevel(game, *AppController::GetInstance().LoadLevel(SeasonOf(number) - 1, IndexInSeason(number)));
}

PlayTester::PlayTester() : _game({.fps = FRAMES_PER_SECOND}) {
  _game.LaunchToMenu();
}

Play PlayTester::Try(const SeasonLevel& level, uint64_t seed, Bot::Style style) {
  Rewind(seed, SeasonOf(TRIAL_LEVEL) + 1);
  StartLevelAs(_game, level, TRIAL_LEVEL);
  return Finish(seed, style);
}

Play PlayTester::TryBuiltIn(int number, uint64_t seed) {
  Rewind(seed, SeasonOf(LAST_MAP_LEVEL));
  AppController::GetInstance().GetLevelLoader().ClearOverrides();
  StartBuiltInLevel(_game, number);
  return Finish(seed, Bot::Style::Aiming);
}

// The calendar stands still, on a day when no streak adds supertiles, so that no gift comes into a long run.
void PlayTester::Rewind(uint64_t seed, int seasons) {
  _game.GetEngine().Reseed(seed);
  _game.WallClock().Set(SimulationOptions().now);
  UserDataHolder::Data().Seasons.resize(static_cast<size_t>(seasons));
}

Play PlayTester::Finish(uint64_t seed, Bot::Style style) {
  FieldController& field = RequireField();
  Play play;
  if (!field.IsBusy() && field.Matches().CalculateField().IsHasCombos())
    play.fault = "it starts with a match";

  Scorekeeper scorekeeper(field, play);
  Bot bot(seed, style);
  play.end = Autoplay(_game, bot);
  scorekeeper.Note();

  if (play.end == PlayEnd::Locked) play.fault = "the field locks";
  if (play.end == PlayEnd::DeadEnd) play.fault = Play::DEAD_END;
  if (play.end == PlayEnd::Paused) play.fault = "a window interrupts it";
  if (play.end == PlayEnd::Left) play.fault = "the level is left";
  if (const std::vector<std::string> errors = _game.Errors(); !errors.empty()) play.fault = errors.front();
  _game.ClearErrors();
  return play;
}

int PlayTester::CountStars() {
  const TaskController& tasks = *RequireField().TaskController;
  return _game.WaitUntil([&tasks] { return !tasks.IsWinPending(); }) ? tasks.GetStars() : 0;
}

}  // namespace bw
