#pragma once

#include <string>

#include "ui/windows/base_window.h"

namespace bw {

class Button;
class Text;

// Says how many stars the next bag still needs. No window kind opens it: the map uses StarsInfoWindow.
class MapBagHintWindow : public BaseWindow {
 public:
  // Takes the star counter's text, such as "12/20".
  void Init(const std::string& starsText);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Text> StarsCounter;
  Ref<Text> TextStarsLeft;
  Ref<Button> GetButton;
};

}  // namespace bw
