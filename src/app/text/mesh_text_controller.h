#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/render/visual.h"
#include "platform/text_style.h"

namespace bw {

class Text;

enum class MeshTextEffect { None, Shadow, Outline };

// Drives a text that stands in the scene, such as an item's counter: set Text, then Commit. It wraps at
// "wrapWidth" when that is above 0. Besides the drawn text's own outline and shadow it can lay copies of its
// letters behind them, one offset for a shadow or eight round them for an outline, in "effectColor"; each
// RefreshEffect makes the copies again. The copies hang under the text's node, hidden from the tree's own
// drawing, and are drawn here before the letters, since the tree would draw a node's children over it.
class MeshTextController : public Visual {
 public:
  void Commit();
  std::string FormatText(std::string_view inputText) const;
  // 0 without a text to measure with. Measuring leaves the shown text as it is, so a trial width never shows.
  float WidthText(std::string_view text) const;
  float WidthTextWithoutChange(std::string_view text) const { return WidthText(text); }
  // A name that is too wide is cut short and ends in "...".
  std::string GetClampedText(std::string_view displayedName, int maxChars, float maxTextLength) const;
  void ChangeTextClamped(std::string_view text, int maxChars, float maxTextLength);

  void RefreshEffect();
  void ClearEffect();
  void CreateShadow();
  void CreateOutline();
  static constexpr int OUTLINE_COPIES = 8;
  // (0, 0) for an index outside the eight.
  Vec2 GetOutlineLocalPostionByIndex(int index) const;
  // The copies take the text's layout, colour and place again after the text or the settings changed.
  void RefreshEffectMesh();
  void RefreshEffectColor();
  void RefreshShadowPostion();
  void RefreshOutlinePosition();

  // Sets the font on the text and on its copies.
  void ChangeFont(Font font);
  // Takes the current language's font and scale.
  void ChangeFontOfText();
  void TryFindMeshText();

  void Restyle(Canvas& canvas) override;

  Ref<bw::Text> MeshText;
  std::string Text;
  int WordWrapPixelWidth = 0;
  MeshTextEffect Effect = MeshTextEffect::None;
  std::vector<Ref<bw::Text>> EffectsCopies;
  Vec2 ShadowOffset;
  float OutlineWidth = 0;
  Color EffectColor{0, 0, 0, 1};

 private:
  void Bind(Binder& bind) override;
  void OnStart() override { TryFindMeshText(); }
  void AddCopy(std::string name, Vec2 position);
};

}  // namespace bw
