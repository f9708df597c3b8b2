/*
 * Settles the address in Bind, which OnCreate then relies on to decide whether the button stays
 * active.
 */
#include "ui/helpers/url_ui_controller.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace bw {

void UrlUIController::Bind(Binder& bind) {
  bind.Own(_button);
  bind.Read(_url, "url");
  std::string setting;
  bind.Read(setting, "setting");
  // A named setting replaces the template's address even if its value is empty, and then the
  // button hides.
  if (!setting.empty()) _url = GetSettings().GetString(setting);
}

void UrlUIController::OnCreate() {
  if (_url.empty()) SetActive(false);
}

void UrlUIController::OnEnable() {
  Listen(_button->OnClick, &UrlUIController::OpenUrl);
}

void UrlUIController::OpenUrl() {
  GetDevice().OpenLink(_url);
}

}  // namespace bw
