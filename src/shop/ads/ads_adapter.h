#pragma once

#include "base/event.h"

namespace bw {

// One ad network, as the game sees it.
class IAdsAdapter : public Tracked {
 public:
  virtual ~IAdsAdapter() = default;

  virtual void Init() = 0;
  virtual bool IsVideoLoadingStarted() const = 0;
  virtual bool IsAdReady() const = 0;
  virtual void LoadVideoAd() = 0;
  // Always ends in OnAdsClosed.
  virtual void ShowVideoAds() = 0;

  // Whether the reward was earned.
  Event<bool> OnAdsClosed;

 protected:
  // Runs the action on the application object, unless this adapter is gone by then.
  void InvokeAfter(float seconds, Action action);
};

}  // namespace bw
