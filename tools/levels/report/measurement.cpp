/*
 * Has the bot play one level many times, counts what happens, and converts the counts to JSON and
 * back. Both conversions and the sum go through the same table of members, so they cannot disagree
 * about order.
 */
#include "levels/report/measurement.h"

#include "levels/commands.h"
#include "levels/design/curriculum.h"
#include "levels/design/dice.h"
#include "levels/trial/play_tester.h"

namespace bw {
namespace {

constexpr int RANDOM_PLAYS = 2;
// A few dozen plays often put a good level outside the band by chance. One that seems to be gets this many
// times the plays.
constexpr int CLOSER_LOOK = 5;

// The order here is the order in the JSON array. A count missing from the table would be lost in
// the JSON and left out of sums.
constexpr int Measurement::* COUNTS[] = {&Measurement::plays,        &Measurement::wins,
                                         &Measurement::winsWithStar, &Measurement::winsWithThreeStars,
                                         &Measurement::randomPlays,  &Measurement::randomWins,
                                         &Measurement::faults};

bool IsInBand(int level, double winPercent) {
  // The opening levels have a floor but no ceiling: winning all plays is fine there.
  if (level <= OPENING_LEVELS) return winPercent >= LOWEST_OPENING_RATE;
  return winPercent >= BAND_BOTTOM && winPercent <= BAND_TOP;
}

}  // namespace

Measurement Measurement::Take(PlayTester& tester, int number, const SeasonLevel& level, int plays,
                              uint64_t seed) {
  // The level's number is mixed in, so its seeds don't depend on which other levels are measured.
  Random seeds(MixSeeds({seed, REPORT_SEEDS, static_cast<uint64_t>(number)}));
  Measurement sum;
  const auto isWon = [&](Bot::Style style) {
    const Play play = tester.Try(level, seeds.Next(), style);
    sum.faults += !play.fault.empty();
    return play.IsWon();
  };
  // The count is a total, not an addition. After 40 plays with 8 wins, 20% is below the band, and
  // the second call adds 160 plays to make 200.
  const auto playUpTo = [&](int count) {
    for (; sum.plays < count; ++sum.plays) {
      if (!isWon(Bot::Style::Aiming)) continue;
      // Reads the stars from the field of the play just won, so it must come before the next Try.
      const int stars = tester.CountStars();
      ++sum.wins;
      sum.winsWithStar += stars >= 1;
      sum.winsWithThreeStars += stars == 3;
    }
  };
  playUpTo(plays);
  if (!IsInBand(number, sum.WinPercent())) playUpTo(plays * CLOSER_LOOK);
  for (; sum.randomPlays < RANDOM_PLAYS; ++sum.randomPlays) sum.randomWins += isWon(Bot::Style::Random);
  return sum;
}

Measurement Measurement::FromJson(const Json& json) {
  Measurement measurement;
  for (size_t n = 0; const auto count : COUNTS) measurement.*count = json[n++].AsInt();
  return measurement;
}

Json Measurement::ToJson() const {
  Json json = Json::Array();
  for (const auto count : COUNTS) json.Add(this->*count);
  return json;
}

Measurement& Measurement::operator+=(const Measurement& other) {
  for (const auto count : COUNTS) this->*count += other.*count;
  return *this;
}

}  // namespace bw
