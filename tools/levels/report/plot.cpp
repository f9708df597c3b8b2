/*
 * Draws two charts into one SVG string: a close-up of the first levels with the bot's rate and its
 * target, and the whole map with the bot as dots and the random mover as a line. Each chart draws
 * its band, grid and labels when it is constructed, and its curves are appended afterwards. What
 * is appended later is painted on top, so the order of the calls matters.
 */
#include "levels/report/plot.h"

#include "base/text.h"
#include "levels/design/curriculum.h"
#include "levels/level_numbers.h"

namespace bw {
namespace {

constexpr double LEFT = 56;
constexpr double WIDTH = 920;
constexpr double HEIGHT = 220;
constexpr int CLOSE_UP_LEVELS = 200;

constexpr const char* BOT_COLOR = "#2f7d32";
constexpr const char* RANDOM_COLOR = "#c8551b";
constexpr const char* TARGET_COLOR = "#8a8a8a";

// One pair of axes.
class Chart {
 public:
  // Keeps a reference to the string, which must outlive the chart. The band goes in first so that
  // the grid and the curves stay visible over it.
  Chart(std::string& svg, double top, int lastLevel, int tick, std::string_view title)
      : _svg(svg), _top(top), _lastLevel(lastLevel) {
    _svg += Format(R"(<text x="{0}" y="{1}" font-size="15">{2}</text>)", LEFT, top - 12, title);
    _svg += Format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#eef6e4"/>)", LEFT, Y(BAND_TOP),
                   WIDTH, Y(BAND_BOTTOM) - Y(BAND_TOP));
    for (const double percent : {0.0, LOWEST_RATE, BAND_BOTTOM, 50.0, BAND_TOP, 100.0}) {
      _svg += Format(R"(<path d="M{0} {1}h{2}" stroke="#d5d5d5"/>)", LEFT, Y(percent), WIDTH);
      _svg +=
          Format(R"(<text x="{0}" y="{1}" text-anchor="end">{2}%</text>)", LEFT - 6, Y(percent) + 4, percent);
    }
    for (int level = tick; level <= lastLevel; level += tick)
      _svg +=
          Format(R"(<text x="{0:F0}" y="{1}" text-anchor="middle">{2}</text>)", X(level), Y(0) + 18, level);
    _svg += '\n';
  }

  // Both take win rates by level.
  void Line(const std::map<int, double>& rates, const char* color) {
    // The map's order by level makes the line run from left to right. Levels past the end of the
    // axis are skipped, since they would be drawn outside the chart.
    _svg += R"(<polyline fill="none" points=")";
    for (const auto& [level, rate] : rates) {
      if (level <= _lastLevel) _svg += Format("{0:F1},{1:F1} ", X(level), Y(rate));
    }
    _svg += Format("\" stroke=\"{0}\" stroke-width=\"1.5\"/>\n", color);
  }

  void Dots(const std::map<int, double>& rates, const char* color) {
    _svg += R"(<path stroke-linecap="round" stroke-width="2.5" stroke-opacity="0.4" d=")";
    for (const auto& [level, rate] : rates) {
      // A stroke of length 0.1 with round caps shows as a dot, so one path can hold all of them.
      if (level <= _lastLevel) _svg += Format("M{0:F0} {1:F0}h.1", X(level), Y(rate));
    }
    _svg += Format("\" stroke=\"{0}\"/>\n", color);
  }

 private:
  double X(int level) const { return LEFT + WIDTH * level / _lastLevel; }
  // SVG counts y downwards, hence 100 - percent. With the top at 36, 100% lies at 36, 50% at 146
  // and 0% at 256.
  double Y(double percent) const { return _top + HEIGHT * (100 - percent) / 100; }

  std::string& _svg;
  double _top;
  int _lastLevel;
};

}  // namespace

std::string PlotWinRates(const Measurements& measurements) {
  std::map<int, double> bot;
  std::map<int, double> target;
  std::map<int, double> random;
  Measurements seasons;
  for (const auto& [level, measurement] : measurements) {
    bot[level] = measurement.WinPercent();
    target[level] = 100 * TargetWinRate(level);
    // Pools a season under its middle level: 10 for season 1, 50 for season 3. With two random
    // plays a level, a single level could only show 0, 50 or 100%, while a full season has 40
    // plays.
    seasons[SeasonOf(level) * LEVELS_IN_SEASON - LEVELS_IN_SEASON / 2] += measurement;
  }
  for (const auto& [middle, sum] : seasons)
    random[middle] = Measurement::Percent(sum.randomWins, sum.randomPlays);

  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="590" font-family="sans-serif" font-size="12">)"
      R"(<rect width="1000" height="590" fill="white"/>)";
  Chart closeUp(svg, 36, CLOSE_UP_LEVELS, LEVELS_IN_SEASON,
                "The first ten seasons: the bot's win rate (green) and its target (grey)");
  closeUp.Line(target, TARGET_COLOR);
  closeUp.Line(bot, BOT_COLOR);
  Chart map(svg, 336, LAST_MAP_LEVEL, 500,
            "The whole map: the bot by level (green), a random mover by season (orange)");
  map.Dots(bot, BOT_COLOR);
  map.Line(random, RANDOM_COLOR);
  return svg + "</svg>\n";
}

}  // namespace bw
