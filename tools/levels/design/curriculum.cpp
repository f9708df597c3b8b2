#include "levels/design/curriculum.h"

#include <algorithm>
#include <numeric>

#include "levels/design/dice.h"
#include "levels/design/mechanics.h"
#include "levels/level_numbers.h"

namespace bw {
namespace {

constexpr int LEVELS_ALONE = 3;
constexpr int LEVELS_PAIRED = 7;
// For this long a new mechanic is drawn twice as often.
constexpr int NOVELTY = 120;
// Anybody may be invited to the side levels, so they ask for no more than the first seasons teach.
constexpr int SIDE_LEVELS_PLACE = 60;

// Four climbs to a hard level, each followed by a breather; the season ends on its hardest. The top keeps
// clear of the band's, since the bot wins a few more once it knows which move is its last.
constexpr float SAWTOOTH[LEVELS_IN_SEASON] = {0.72f, 0.66f, 0.59f, 0.50f, 0.40f, 0.72f, 0.64f,
                                              0.56f, 0.47f, 0.38f, 0.72f, 0.66f, 0.58f, 0.49f,
                                              0.40f, 0.72f, 0.63f, 0.54f, 0.45f, 0.36f};
constexpr float OPENING_WIN_RATE = 0.98f;
constexpr float LESSON_WIN_RATE = 0.79f;
// The teeth grow to their full depth by this level.
constexpr int FULL_DEPTH_LEVEL = 200;

constexpr const char* PLACES[] = {"Meadow",  "Hollow", "Lane",  "Orchard", "Hill",
                                  "Paddock", "Glade",  "Acres", "Corner",  "Pasture",
                                  "Ridge",   "Garden", "Grove", "Dell",    "Common"};

// Null when nothing that is known there goes with the chosen ones.
const Mechanic* Draw(int place, const Mechanics& chosen, unsigned wantedTraits, Dice& dice) {
  Mechanics urn;
  for (const Mechanic& mechanic : AllMechanics()) {
    if (mechanic.firstLevel > place || (mechanic.traits & wantedTraits) != wantedTraits) continue;
    if (!std::ranges::all_of(chosen, [&](const Mechanic* other) { return mechanic.GoesWith(*other); }))
      continue;
    urn.insert(urn.end(), mechanic.weight * (place < mechanic.firstLevel + NOVELTY ? 2 : 1), &mechanic);
  }
  return urn.empty() ? nullptr : dice.Pick(urn);
}

// The known mechanics take turns, so that none is featured twice running.
const Mechanic* FeaturedInTurn(int season, int place) {
  Mechanics known;
  for (const Mechanic& mechanic : AllMechanics()) {
    if (mechanic.firstLevel <= place) known.push_back(&mechanic);
  }
  size_t stride = 5;
  while (std::gcd(stride, known.size()) != 1) ++stride;
  return known[static_cast<size_t>(season) * stride % known.size()];
}

int CountMechanics(int level, Dice& dice) {
  const bool isHard = TargetWinRate(level) < 0.52f;
  if (PlaceOnMap(level) < 100) return dice.Between(1, 2) + (isHard && dice.Chance(30));
  if (!isHard) return dice.Chance(12) ? 1 : 2 + dice.Chance(25);
  return 2 + dice.Chance(65) + (PlaceOnMap(level) > 1000 && dice.Chance(12));
}

}  // namespace

int PlaceOnMap(int level) {
  return level > LAST_MAP_LEVEL ? SIDE_LEVELS_PLACE : level;
}

Theme ThemeOfSeason(int season, uint64_t seed) {
  Dice dice(MixSeeds({seed, static_cast<uint64_t>(season)}));
  const int place = PlaceOnMap(season * LEVELS_IN_SEASON);
  const Lesson lesson = LatestLesson(place);
  Theme theme{.colors = {"red", "green", "blue", "yellow", "purple", "orange", "white"}};
  theme.featured = SeasonOf(lesson.level) == season ? lesson.mechanic : FeaturedInTurn(season, place);
  theme.companion =
      Draw(place, {theme.featured}, theme.featured->Has(Mechanic::Goal) ? 0u : Mechanic::Goal, dice);
  theme.title = season == 1 ? "First Furrows" : std::string(theme.featured->name) + " " + dice.Pick(PLACES);
  dice.Shuffle(theme.colors);
  return theme;
}

Mechanics ChooseMechanics(int level, const Theme& theme, Dice& dice) {
  const int place = PlaceOnMap(level);
  const Lesson lesson = LatestLesson(place);
  if (!lesson.mechanic) return {};
  const int sinceLesson = level - lesson.level;
  if (sinceLesson <= LEVELS_ALONE) return {lesson.mechanic};

  Mechanics chosen;
  const auto add = [&](const Mechanic* mechanic) {
    const auto agrees = [&](const Mechanic* other) { return mechanic->GoesWith(*other); };
    if (mechanic && mechanic->firstLevel <= place && std::ranges::all_of(chosen, agrees))
      chosen.push_back(mechanic);
  };
  const bool isPaired = sinceLesson <= LEVELS_PAIRED;
  const int count = isPaired ? 2 : CountMechanics(level, dice);
  if (isPaired || dice.Chance(50)) add(isPaired ? lesson.mechanic : theme.featured);
  if (std::ssize(chosen) < count && dice.Chance(30)) add(theme.companion);
  for (int n = static_cast<int>(chosen.size()); n < count; ++n) {
    add(Draw(place, chosen, !AnyHas(chosen, Mechanic::Goal) && dice.Chance(80) ? Mechanic::Goal : 0u, dice));
  }
  // A few creatures alone leave a board looking bare.
  const bool isBare = !AnyHas(chosen, Mechanic::Blanket | Mechanic::Buried);
  if (!isPaired && isBare && chosen.size() < 3 && dice.Chance(65))
    add(Draw(place, chosen, Mechanic::Blanket, dice));
  std::ranges::sort(chosen);
  return chosen;
}

float TargetWinRate(int level) {
  if (level <= OPENING_LEVELS) return OPENING_WIN_RATE;
  if (LatestLesson(level).level == level) return LESSON_WIN_RATE;
  const float depth = 0.5f + 0.5f * std::min(1.0f, static_cast<float>(PlaceOnMap(level)) / FULL_DEPTH_LEVEL);
  return SAWTOOTH[0] - depth * (SAWTOOTH[0] - SAWTOOTH[IndexInSeason(level)]);
}

}  // namespace bw
