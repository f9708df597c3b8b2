#pragma once

#include <vector>

#include "app/text/lang_element.h"
#include "engine/scene/component.h"

namespace bw {

class Text;

// A line to read while waiting. Each time it is shown it has the next of its "items", which are shuffled
// once.
class SeasonChangeSpinnerText : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void ShowText();

  Ref<Text> _text;
  std::vector<LangElement> randomizedList;
  size_t _showIndex = 0;
  // Kept for a change of language while it is shown.
  LangElement _shownItem{};
};

}  // namespace bw
