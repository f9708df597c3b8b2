/*
 * Runs the start-up of the cloud services and passes reports and files on to them.
 * InitCloudServices starts a routine that watches a shared CloudState frame by frame, then asks
 * for the dependency check, whose answer arrives in OnChecked and fills that state. Once the
 * services are ready, the routine subscribes to push messages, with retries.
 */
#include "analytics/cloud_services_helper.h"

#include <stdexcept>

#include "analytics/analytics_sdks.h"
#include "app/log/logger.h"
#include "base/text.h"
#include "engine/routines/answer.h"
#include "engine/services.h"
#include "platform/cloud_sdk.h"
#include "platform/files.h"
#include "progress/user_data_holder.h"

namespace bw {

namespace {

// The pause follows each failure, the last one included, so five failures spend 5 x 2 = 10 seconds
// in pauses.
constexpr int SUBSCRIBE_ATTEMPTS = 5;
constexpr float SUBSCRIBE_RETRY_SECONDS = 2;

// Completed without ready means that the check failed. Both are false while it runs.
struct CloudState {
  bool isReady = false;
  bool isCheckCompleted = false;
};

// The services count as ready only once crashes are reported, and the check as done only after that.
void OnChecked(const std::string& status) {
  auto& state = GameLocal<CloudState>();
  Logger::Log("Cloud services dependency status: " + status);
  if (status != CloudSdk::AVAILABLE) {
    state.isCheckCompleted = true;
    return Logger::OnLogReceived("Could not start the cloud services: " + status, {}, LogType::Error);
  }
  Logger::Log("Cloud services are ready");
  AnalyticsSdks::Cloud().ReportUncaughtExceptionsAsFatal();
  state.isReady = true;
  // Set last, because WaitCheck reads isReady as soon as it sees this flag.
  state.isCheckCompleted = true;
}

// The log goes to support, and whoever has the token can message the device.
void OnSubscribed(const CloudSdk::PushInbox& inbox) {
  if (!inbox.token.empty()) Logger::Log("Received Registration Token: [Private Data]");
  for (const std::string& sender : inbox.senders) Logger::Log("Received a new message from: " + sender);
}

Routine WaitCheck() {
  while (!GameLocal<CloudState>().isCheckCompleted) co_await NextFrame();
  if (!CloudServicesHelper::IsReady()) co_return;
  Logger::Log("Subscribing to push messages");
  for (int attempt = 0; attempt < SUBSCRIBE_ATTEMPTS; ++attempt) {
    const Answer<std::optional<CloudSdk::PushInbox>> inbox;
    AnalyticsSdks::Cloud().SubscribeToPush(inbox.Receiver());
    co_await inbox.Arrival();
    // An empty optional is a failed attempt and leads to the next one; an inbox ends the routine.
    if (*inbox) {
      OnSubscribed(**inbox);
      co_return;
    }
    Logger::LogException(std::runtime_error("Could not subscribe to push messages"));
    co_await Seconds(SUBSCRIBE_RETRY_SECONDS);
  }
}

}  // namespace

void CloudServicesHelper::InitCloudServices(Component& host) {
  Logger::Log("Checking the dependencies of the cloud services");
  // The routine looks at a flag instead of waiting for a call, so an answer that comes before its
  // first look is not missed.
  host.StartRoutine(WaitCheck());
  AnalyticsSdks::Cloud().CheckAndFixDependencies(OnChecked);
  UserDataHolder::OnLevelWon.Subscribe(&host, [](const EndBattleResult& result) {
    // Other wins are not reported. Season counts from 0 here: a win in season 0 is sent as 1
    // completed season.
    if (result.ItemInCollection) SetSeasonCompleted(result.levelWinData->Season + 1);
  });
}

bool CloudServicesHelper::IsReady() {
  return GameLocal<CloudState>().isReady;
}

bool CloudServicesHelper::IsChecking() {
  return !GameLocal<CloudState>().isCheckCompleted;
}

void CloudServicesHelper::SetSeasonCompleted(int count) {
  // A count that comes before the check has succeeded is dropped, not kept for later.
  if (!IsReady()) return;
  try {
    Logger::Log(Format("Completed Season Updated: {0}", count));
    AnalyticsSdks::Cloud().SetUserProperty("SeasonsCompleted", ToText(count));
  } catch (const std::exception& exception) {
    Logger::LogException(exception);
  }
}

void CloudServicesHelper::SetCurrentLevel(int season, int level) {
  AnalyticsSdks::Cloud().SetCustomKey("current_level", Format("{0}-{1}", season, level));
}

void CloudServicesHelper::SendFile(const std::string& filePath, std::function<void(bool)> callback) {
  try {
    // The callback must hold a function: it is called without a test, and an empty one would throw
    // std::bad_function_call when the upload ends.
    AnalyticsSdks::Cloud().PutFile(filePath, Files::NameOf(filePath),
                                   [done = std::move(callback)](bool completed) {
                                     Logger::Log(completed ? "Upload completed" : "Upload failed");
                                     done(completed);
                                   });
  } catch (const std::exception& exception) {
    Logger::LogException(exception);
  }
}

}  // namespace bw
