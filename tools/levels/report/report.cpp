/*
 * Runs the report: board sheets first, then the measuring, then a table, a plot, a printed summary
 * and a list of failures. Workers measure the levels and pass their counts back as JSON, and
 * everything after that is derived from the one map of measurements. The answer is false if some
 * level has a faulty play or is won too rarely.
 */
#include <iostream>
#include <memory>

#include "base/text.h"
#include "level_data/seasons_json_parser.h"
#include "levels/commands.h"
#include "levels/design/curriculum.h"
#include "levels/level_files.h"
#include "levels/level_numbers.h"
#include "levels/report/board_sheets.h"
#include "levels/report/plot.h"
#include "levels/trial/play_tester.h"
#include "levels/workers.h"

namespace bw {
namespace {

Measurements Measure(const LevelsOptions& options, const LevelSet& levels, int plays) {
  const auto prepare = [&]() -> LevelJob {
    // The job owns its tester and uses it again for the next level, so the game is not launched
    // anew each time.
    return [&, tester = std::make_shared<PlayTester>()](int number) {
      const SeasonLevel level = SeasonsJsonParser::ParseLevel(levels.at(number));
      return Measurement::Take(*tester, number, level, plays, options.seed).ToJson();
    };
  };
  Measurements measurements;
  for (const auto& [level, json] : RunOnWorkers("Measuring", options.levels, options.workers, prepare))
    measurements[level] = Measurement::FromJson(json);
  return measurements;
}

std::string TableOfLevels(const LevelSet& levels, const Measurements& measurements) {
  // The star columns are counts of wins, not shares, and a win with three stars is also in the
  // column for a star.
  std::string table = "level\tmoves\ttarget %\twon %\tplays\twins\twith a star\twith three\n";
  for (const auto& [level, one] : measurements) {
    table += Format("{0}\t{1}\t{2:F0}\t{3:F0}\t{4}\t{5}\t{6}\t{7}\n", level, levels.at(level).GetInt("moves"),
                    100 * TargetWinRate(level), one.WinPercent(), one.plays, one.wins, one.winsWithStar,
                    one.winsWithThreeStars);
  }
  return table;
}

// Nothing when none of the levels belongs to the group.
std::string SummaryRow(std::string_view name, const Measurements& measurements,
                       const std::function<bool(int)>& belongs) {
  Measurement sum;
  std::vector<double> rates;
  for (const auto& [level, measurement] : measurements) {
    if (!belongs(level)) continue;
    sum += measurement;
    rates.push_back(measurement.WinPercent());
  }
  if (rates.empty()) return {};
  double mean = 0;
  // Each level weighs the same here, however many plays it had. One at 50% over 40 plays and one
  // at 20% over 200 give 35%, where pooled plays would give 25%. The shares of stars and of random
  // wins are pooled.
  for (const double rate : rates) mean += rate / static_cast<double>(rates.size());
  const auto inBand =
      std::ranges::count_if(rates, [](double rate) { return rate >= BAND_BOTTOM && rate <= BAND_TOP; });
  return Format("| {0} | {1} | {2:F0}% | {3:F0}% | {4:F0}% | {5} | {6:F1}% | {7:F0}% | {8:F0}% |\n", name,
                rates.size(), mean, std::ranges::min(rates), std::ranges::max(rates), inBand,
                Measurement::Percent(sum.winsWithStar, sum.wins),
                Measurement::Percent(sum.winsWithThreeStars, sum.wins),
                Measurement::Percent(sum.randomWins, sum.randomPlays));
}

std::string Summary(const Measurements& measurements) {
  constexpr int TOOTH = 5;
  const auto isLater = [](int level) { return level > OPENING_LEVELS && level <= LAST_MAP_LEVEL; };
  // The limits in the headings and row names are plain text, so a change to the band or to
  // OPENING_LEVELS has to be repeated here.
  std::string table =
      "| Levels | Count | Bot wins | Lowest | Highest | In 25-85% | A star | Three stars | Random mover wins "
      "|\n"
      "|---|---|---|---|---|---|---|---|---|\n";
  table += SummaryRow("1 to 20", measurements, [](int level) { return level <= OPENING_LEVELS; });
  table += SummaryRow("From 21", measurements, isLater);
  // Splits the levels of the row above by their place in each run of five: 21, 26, 31 and 36 are
  // step 1, and 38, with index 17, is step 3.
  for (int step = 0; step < TOOTH; ++step) {
    table += SummaryRow(Format("... step {0} of a tooth", step + 1), measurements,
                        [&](int level) { return isLater(level) && IndexInSeason(level) % TOOTH == step; });
  }
  return table + SummaryRow("Side levels", measurements, [](int level) { return level > LAST_MAP_LEVEL; });
}

bool ListFailures(const Measurements& measurements) {
  bool isGood = true;
  for (const auto& [level, one] : measurements) {
    // The floor is lower than the band's bottom: a later level won at 20% counts as outside the
    // band in the summary but does not fail. There is no upper limit, and a single faulty play is
    // enough to fail.
    if (one.faults == 0 && one.WinPercent() >= (level <= OPENING_LEVELS ? LOWEST_OPENING_RATE : LOWEST_RATE))
      continue;
    std::cout << Format("level {0}: {1:F0}% won, {2} faulty plays\n", level, one.WinPercent(), one.faults);
    isGood = false;
  }
  return isGood;
}

}  // namespace

bool ReportOnLevels(const LevelsOptions& options, const ReportOptions& report) {
  WriteBoardSheets(options, report);
  // With --plays 0 the sheets are all that is made, and the report counts as good.
  if (report.plays == 0) return true;
  const LevelSet levels = ReadBuiltInLevels();
  const Measurements measurements = Measure(options, levels, report.plays);
  WriteFile(report.folder + "/levels.tsv", TableOfLevels(levels, measurements));
  WriteFile(report.folder + "/win_rates.svg", PlotWinRates(measurements));
  std::cout << Summary(measurements);
  return ListFailures(measurements);
}

}  // namespace bw
