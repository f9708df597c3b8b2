#include "harness/window_samples.h"

#include "server/top/top_players_window.h"

namespace bw {

void AddSocialSamples(WindowSamples& samples) {
  samples.Add<TopPlayersWindow>(WindowType::TopPlayers, [](auto& window) {
    const RatingRows rows = {{"Ingrid Solberg", "1", 5300, 15874},
                             {"Kenji Morita", "2", 912, 1824},
                             {"Paloma Reyes", "3", 455, 911},
                             {"Maximiliana-Rose Oakes-Thornbury", "4", 140, 281},
                             {"Олег Садовников", "5", 37, 75},
                             {"Robin Fairweather", "6", 22, 45},
                             {"Player", "7", 12, 24}};
    window.Init(&rows, &rows, rows[5]);
  });
  samples.Add<TopPlayersWindow>(WindowType::TopPlayers,
                                [](auto& window) { window.Init(nullptr, nullptr, std::nullopt); });
}

}  // namespace bw
