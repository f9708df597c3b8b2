#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "engine/routines/routine.h"
#include "level_data/season.h"

namespace bw {

class SocketWorker;

// Fetches the seasons that are new or have changed since the last download, and keeps them as files that win
// over the built-in ones.
class RemoteSeasonsLoader : public Tracked {
 public:
  // A download may take as long as it needs. But the player is watching the loading bar, so a reply that only
  // trickles in, slower than any real line, is given up.
  static constexpr float PACE_SECONDS = 15;
  static constexpr size_t PACE_BYTES = 32 << 10;

  // Forgets the seasons that another version of the game has stored.
  explicit RemoteSeasonsLoader(SocketWorker& socketWorker);

  // Completes once on every outcome; at once when the device is offline. Progress runs from 0 to 1.
  void LoadSeasonsFromServer(std::function<void(float)> progressCallback, Action completeCallback);
  void OnMessageReceived(const std::string& responce);

  static std::string GetCompleteSeasonPath(int number);
  static bool GetIsSeasonSaved(int number);
  // Throws when the file cannot be written.
  static void SaveSeason(const Season& season);
  // Nothing for a missing or damaged file. After damage, the next start downloads everything again.
  static std::optional<Season> LoadSeason(int number);
  static int64_t GetLastUpdateTimeMilliseconds();
  // False when a file is left.
  static bool ClearRemoteSeasons();

 private:
  static Routine WatchPace(Ref<SocketWorker> server);
  Routine ParseResponce(Json responce);
  Routine StoreSeasons(const Json* documents);
  void ReportProgress(float progress) const;
  void GiveUp();
  void GiveUp(std::string_view fault);

  Ref<SocketWorker> _socketWorker;
  std::function<void(float)> _progressCallback;
  Action _completeCallback;
  RoutineHandle _paceWatch;
};

}  // namespace bw
