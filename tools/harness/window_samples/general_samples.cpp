#include "harness/window_samples.h"
#include "ui/windows/confirm_dialog.h"
#include "ui/windows/confirm_window.h"
#include "ui/windows/info_window.h"

namespace bw {

void AddGeneralSamples(WindowSamples& samples) {
  samples.AddOpener(WindowType::Info, InfoWindow::ShowNoInternet);
  samples.Add<ConfirmWindow>(WindowType::Confirm,
                             [](auto& window) { window.Init(SocialNetworkType::Facebook, {}); });
  samples.Add<ConfirmDialog>(WindowType::ConfirmDialog, [](auto& window) {
    window.Init(LangElement::exitDialogMsg, LangElement::btn_exit, LangElement::btn_cancel, {});
  });
}

}  // namespace bw
