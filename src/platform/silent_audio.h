#pragma once

#include "platform/audio.h"

namespace bw {

// For runs that nobody listens to.
class SilentAudio final : public Audio {
 public:
  void Preload(const std::string&) override {}
  void PlayEffect(const std::string&, float) override {}
  void PlayMusic(const std::string&, float) override {}
  void StopMusic(const std::string&) override {}
  void SetPaused(bool) override {}
};

}  // namespace bw
