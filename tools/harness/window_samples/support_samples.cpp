/*
 * Registers the log-sending window in two states and three pages of the test cheats.
 */
#include "app/app_controller.h"
#include "app/support/send_log_window.h"
#include "devtools/cheats/test_cheats_helper.h"
#include "harness/window_samples.h"

namespace bw {

void AddSupportSamples(WindowSamples& samples) {
  samples.Add<SendLogWindow>(WindowType::SendLog, [](SendLogWindow& window) { window.Init(nullptr); });
  samples.Add<SendLogWindow>(WindowType::SendLog, [](SendLogWindow& window) { window.ShowWait(); });
  // Pointers to member functions, called on the helper that the application holds when the sample
  // opens, so that registering needs no running application.
  for (auto page : {&TestCheatsHelper::OpenWindow, &TestCheatsHelper::ShowUnlockWindow,
                    &TestCheatsHelper::ShowWindowsListWindow}) {
    samples.AddOpener(WindowType::TestCheats,
                      [page] { std::invoke(page, *AppController::GetInstance().TestCheatsHelper); });
  }
}

}  // namespace bw
