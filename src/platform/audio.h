#pragma once

#include <string>

namespace bw {

// The device's loudspeaker: any number of effects over one looping piece of music.
class Audio {
 public:
  virtual ~Audio() = default;

  // Decodes an effect ahead of its first use.
  virtual void Preload(const std::string& path) = 0;
  virtual void PlayEffect(const std::string& path, float volume) = 0;
  // Replaces the music that plays.
  virtual void PlayMusic(const std::string& path, float volume) = 0;
  // Does nothing when another piece has replaced this one.
  virtual void StopMusic(const std::string& path) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace bw
