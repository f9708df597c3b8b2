#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Button;

// Makes its node's button open a web page: the template's "url", or the one in the setting that "setting"
// names. Without an address the button hides: one that opens nothing would only puzzle the player.
class UrlUIController : public Component {
 public:
  void OpenUrl();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;

  std::string _url;
  Ref<Button> _button;
};

}  // namespace bw
