#include "app/text/mesh_text_controller.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"

namespace bw {

void MeshTextController::Bind(Binder& bind) {
  bind.Own(MeshText);
  bind.Read(WordWrapPixelWidth, "wrapWidth");
}

void MeshTextController::Commit() {
  MeshText->SetText(FormatText(Text));
}

std::string MeshTextController::FormatText(std::string_view inputText) const {
  if (WordWrapPixelWidth <= 0) return std::string(inputText);
  std::string result;
  std::string line;
  for (const std::string& word : SplitNonEmpty(ReplaceAll(inputText, "\\n", "\n"), ' ')) {
    if (WidthText(line + word) >= static_cast<float>(WordWrapPixelWidth)) {
      result += Trim(line) + '\n';
      line.clear();
    }
    line += word + ' ';
  }
  return result + Trim(line);
}

float MeshTextController::WidthText(std::string_view text) const {
  return MeshText->MeasureWidth(text);
}

std::string MeshTextController::GetClampedText(std::string_view displayedName, int maxChars,
                                               float maxTextLength) const {
  if (WidthText(displayedName) <= maxTextLength) return std::string(displayedName);
  const auto shortened = [&](int length) {
    return FirstCharacters(displayedName, std::max(length, 0)) + "...";
  };
  int length = std::min(static_cast<int>(CountCharacters(displayedName)), maxChars);
  while (length > 0 && WidthText(shortened(length)) > maxTextLength) length -= 2;
  return shortened(length);
}

void MeshTextController::ChangeTextClamped(std::string_view text, int maxChars, float maxTextLength) {
  Text = GetClampedText(text, maxChars, maxTextLength);
  Commit();
}

void MeshTextController::ChangeFontOfText() {
  const LangType language = LangManager::CurrentLanguage();
  const bool ownScript = language == LangType::KR || language == LangType::JA || language == LangType::AR;
  MeshText->font = LangManager::FontOf(language);
  GetNode().SetScale(MeshText->font == Font::Display ? 1 : ownScript ? 0.8f : 0.75f);
}

}  // namespace bw
