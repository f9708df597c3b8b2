#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"

namespace bw {

class Node;

// Measures for laying tutorial masks and glows over the field by hand. The game does not read them.
struct TutorialEditor {
  struct TutorialEditorStepInfo {
    int level = 0;
    Ref<Node> tutorialStepParent;
    int fieldWidth = 8;
    int fieldHeight = 8;
    bool needMask = true;
    bool needGlow = true;
    Vec2 topLeftMaskCoords;
    Vec2 bottomRightMaskCoords;
    Vec2 cell1Coords;
    Vec2 cell2Coords;
  };

  Vec2 verticalMaskZeroPoint{-698.65f, 697};
  Vec2 horizontalMaskZeroPoint{-698.65f, 520};
  float shortSizeDefault = 1496;
  float longSizeDefault = 4400;
  float shortSizeDelta = 1447;
  float longSizeDelta = 2166.67f;
  Vec2 verticalGlowZeroPoint{-505.66f, 716};
  Vec2 horizontalGlowZeroPoint{-714.64f, 712};
  float cellSize = 173.33f;
  std::string maskTemplate;
  std::string glowTemplate;
  std::vector<TutorialEditorStepInfo> steps;
};

}  // namespace bw
