#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

enum class TextCapType { Usual, LowerCase, UpperCase };

// Sets its node's text through a "case" rule ("usual", "lower" or "upper") and tells listeners of it.
class UITextController : public Component {
 public:
  // Both throw when the node has no Text.
  const std::string& GetText() const;
  void SetText(std::string_view text);
  std::string GetModifyedText(std::string_view text) const;

  TextCapType textCapType = TextCapType::Usual;
  Event<const std::string&> OnTextChanged;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace bw
