/*
 * Shows Text through the node's bw::Text, wrapped to a width in pixels, and builds a shadow or an
 * outline from child nodes that hold copies of it. A change of Text shows only after Commit, which
 * formats it and gives the same result to the main text and the copies. RefreshEffect builds the
 * copies anew, while the narrower Refresh methods adjust those that exist. The copies' nodes are
 * inactive, and Restyle draws them itself.
 */
#include "app/text/mesh_text_controller.h"

#include <algorithm>

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/render/canvas.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace bw {
namespace {

// A copy's node can go with the rest of the text's children, so each walk passes over the copies that are
// gone.
template <class Each>
void ForEachCopy(const std::vector<Ref<Text>>& copies, Each each) {
  // The index counts lost copies too, so the remaining ones keep their places in the outline.
  for (int index = 0; index < static_cast<int>(copies.size()); ++index) {
    if (copies[index]) each(*copies[index], index);
  }
}

}  // namespace

void MeshTextController::Bind(Binder& bind) {
  bind.Own(MeshText);
  bind.Read(WordWrapPixelWidth, "wrapWidth");
  bind.ReadChoice(Effect, "effect", {"none", "shadow", "outline"});
  bind.Read(ShadowOffset, "shadowOffset");
  bind.Read(OutlineWidth, "outlineWidth");
  bind.Read(EffectColor, "effectColor");
}

void MeshTextController::Commit() {
  const std::string shown = FormatText(Text);
  MeshText->SetText(shown);
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int) { copy.SetText(shown); });
}

std::string MeshTextController::FormatText(std::string_view inputText) const {
  // A width of 0 or less turns wrapping off and passes the text on unchanged.
  if (WordWrapPixelWidth <= 0) return std::string(inputText);
  std::string result;
  std::string line;
  // Only spaces part the words. A run of spaces shrinks to one, and a line break stays inside its
  // word and is measured with it.
  for (const std::string& word : SplitNonEmpty(ReplaceAll(inputText, "\\n", "\n"), ' ')) {
    // With "one two " in line and "three" next, "one two three" is measured. If it reaches the
    // limit, even exactly, "one two" is closed with a line break and "three" begins the next line.
    if (WidthText(line + word) >= static_cast<float>(WordWrapPixelWidth)) {
      result += Trim(line) + '\n';
      line.clear();
    }
    line += word + ' ';
  }
  return result + Trim(line);
}

float MeshTextController::WidthText(std::string_view text) const {
  // Without a text to measure, each width is 0, so nothing is wrapped, and GetClampedText shortens
  // nothing unless its limit is negative.
  return MeshText ? MeshText->MeasureWidth(text) : 0;
}

std::string MeshTextController::GetClampedText(std::string_view displayedName, int maxChars,
                                               float maxTextLength) const {
  // A name that fits is returned whole, even when it has more than maxChars characters.
  if (WidthText(displayedName) <= maxTextLength) return std::string(displayedName);
  const auto shortened = [&](int length) {
    return FirstCharacters(displayedName, std::max(length, 0)) + "...";
  };
  // The length falls by two until the name fits together with its dots: from 9 it goes 7, 5, 3, 1
  // and -1, which shortened treats as 0. If nothing fits, "..." alone is left.
  int length = std::min(static_cast<int>(CountCharacters(displayedName)), maxChars);
  while (length > 0 && WidthText(shortened(length)) > maxTextLength) length -= 2;
  return shortened(length);
}

void MeshTextController::ChangeTextClamped(std::string_view text, int maxChars, float maxTextLength) {
  // The shortened form replaces Text, so a caller that needs the full one must keep it.
  Text = GetClampedText(text, maxChars, maxTextLength);
  Commit();
}

void MeshTextController::RefreshEffect() {
  // Clearing first keeps repeated calls from piling up copies, and is all that happens when the
  // effect is none.
  ClearEffect();
  if (Effect == MeshTextEffect::Shadow) CreateShadow();
  if (Effect == MeshTextEffect::Outline) CreateOutline();
}

// The copies are no longer drawn from here on; the tree lets their nodes go at the end of the frame.
void MeshTextController::ClearEffect() {
  ForEachCopy(EffectsCopies, [](bw::Text& copy, int) { copy.GetNode().Destroy(); });
  // Emptied at once, so that later refreshes pass over the nodes on their way out and new copies
  // count from 0 again.
  EffectsCopies.clear();
}

void MeshTextController::CreateShadow() {
  AddCopy("Shadow", ShadowOffset);
}

void MeshTextController::CreateOutline() {
  for (int index = 0; index < OUTLINE_COPIES; ++index)
    AddCopy("Outline " + ToText(index), GetOutlineLocalPostionByIndex(index));
}

Vec2 MeshTextController::GetOutlineLocalPostionByIndex(int index) const {
  const float w = OutlineWidth;
  // The corner copies move by half the width on each axis: with a width of 4 the side copies stand
  // 4 away and a corner at (2, 2), about 2.8 away.
  const float h = w * 0.5f;
  const Vec2 positions[OUTLINE_COPIES] = {{w, 0}, {-w, 0}, {0, w},  {0, -w},
                                          {h, h}, {-h, h}, {h, -h}, {-h, -h}};
  return index >= 0 && index < OUTLINE_COPIES ? positions[index] : Vec2{};
}

// A copy lies on the text's own rectangle, unscaled against it, and draws the same letters in the effect's
// colour.
void MeshTextController::AddCopy(std::string name, Vec2 position) {
  Node& node = GetNode();
  Node& copyNode = node.AddChild(std::move(name));
  copyNode.size = node.ResolvedSize();
  copyNode.position = position;
  // Restyle draws the copy by hand, so the node stays inactive.
  copyNode.SetActive(false);
  auto& copy = copyNode.AddComponent<bw::Text>();
  copy.outline = MeshText->outline;
  copy.outlineColor = MeshText->outlineColor;
  copy.outerOutline = MeshText->outerOutline;
  copy.outerOutlineColor = MeshText->outerOutlineColor;
  copy.shadow = MeshText->shadow;
  copy.shadowColor = MeshText->shadowColor;
  copy.wrap = MeshText->wrap;
  copy.SetText(MeshText->GetText());
  // The two refreshes below walk this list, so the copy must be in it first; from them it gets its
  // font, size, alignment and colour. Earlier copies are merely set again.
  EffectsCopies.push_back(&copy);
  RefreshEffectMesh();
  RefreshEffectColor();
}

void MeshTextController::RefreshEffectMesh() {
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int) {
    copy.align = MeshText->align;
    copy.fontSize = MeshText->fontSize;
    copy.font = MeshText->font;
    copy.lineSpacing = MeshText->lineSpacing;
    copy.verticalAlign = MeshText->verticalAlign;
  });
}

void MeshTextController::RefreshEffectColor() {
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int) { copy.color = EffectColor; });
}

void MeshTextController::RefreshShadowPostion() {
  // Without this check the copies of an outline would all land on the shadow's one offset.
  if (Effect != MeshTextEffect::Shadow) return;
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int) { copy.GetNode().position = ShadowOffset; });
}

void MeshTextController::RefreshOutlinePosition() {
  if (Effect != MeshTextEffect::Outline) return;
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int index) {
    copy.GetNode().position = GetOutlineLocalPostionByIndex(index);
  });
}

void MeshTextController::ChangeFont(Font font) {
  // A font already in place ends the call before the copies are reached, which is why
  // ChangeFontOfText refreshes them itself.
  if (MeshText->font == font) return;
  MeshText->font = font;
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int) { copy.font = font; });
}

void MeshTextController::ChangeFontOfText() {
  const LangType language = LangManager::CurrentLanguage();
  const bool ownScript = language == LangType::KR || language == LangType::JA || language == LangType::AR;
  ChangeFont(LangManager::FontOf(language));
  RefreshEffectMesh();
  // Font::Display keeps the full size; with Font::Plain, KR, JA and AR get 0.8 and the others,
  // such as DE, 0.75. The copies are children of this node, so they shrink with it.
  GetNode().SetScale(MeshText->font == Font::Display ? 1 : ownScript ? 0.8f : 0.75f);
}

void MeshTextController::TryFindMeshText() {
  // A text that is already bound is kept.
  if (!MeshText) MeshText = GetNode().GetComponent<bw::Text>();
}

void MeshTextController::Restyle(Canvas& canvas) {
  ForEachCopy(EffectsCopies, [&](bw::Text& copy, int) {
    const Node& copyNode = copy.GetNode();
    // The place comes from the copy's node at each call, so a position set by a Refresh method
    // shows at the next drawing.
    Canvas copyCanvas = canvas.ForChild(copyNode, copyNode.LocalTransform(canvas.Size()), copyNode.size);
    if (!copyCanvas.IsHidden()) copy.Draw(copyCanvas);
  });
}

}  // namespace bw
