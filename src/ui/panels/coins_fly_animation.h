#pragma once

namespace bw {

class Image;

// Sends a handful of copies of a picture flying to the coins panel.
class CoinsFlyAnimation {
 public:
  // Does nothing without coins, a visible source or a visible panel.
  static void Fly(const Image* source, int coins);
};

}  // namespace bw
