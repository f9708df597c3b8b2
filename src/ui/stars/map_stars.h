#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class Text;

// The map's star counter. It runs through cycles of three bags, and glows while a bag waits to be opened.
class MapStars : public Component {
 public:
  // Opens the stars window when a bag is due.
  static void TryToOpenInfoWindow();
  static void ShowStarsInfoWindow();
  // Opens the next bag, and calls back when its window closes.
  static void GetPrizes(Action callback);

  static bool IsNeedToFix(int receivedStars, int openedBags);
  static int GetCurrentStarsCounter(int receivedStars, int receivedBags);
  static int GetTargetStarsCounter(int receivedBags);

  void RefreshCounter();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override { RefreshCounter(); }

  Ref<Button> button;
  Ref<Text> counter;
  Ref<Node> glow;
};

}  // namespace bw
