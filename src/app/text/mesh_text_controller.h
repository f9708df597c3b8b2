#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class Text;

// Drives a text that stands in the scene, such as an item's counter: set Text, then Commit. It wraps at
// "wrapWidth" when that is above 0. Outline and shadow are the drawn text's own settings.
class MeshTextController : public Component {
 public:
  void Commit();
  std::string FormatText(std::string_view inputText) const;
  float WidthText(std::string_view text) const;
  // A name that is too wide is cut short and ends in "...".
  std::string GetClampedText(std::string_view displayedName, int maxChars, float maxTextLength) const;
  void ChangeTextClamped(std::string_view text, int maxChars, float maxTextLength);
  // Takes the current language's font and scale.
  void ChangeFontOfText();

  Ref<bw::Text> MeshText;
  std::string Text;
  int WordWrapPixelWidth = 0;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace bw
