#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

// Plays clips, which are named by their path below assets/audio without the ending: "effects/swap". Its own
// "clip" is looping music.
class AudioSource : public Component {
 public:
  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }
  void PlayOneShot(std::string_view clip) const;

  static void PlayEffect(std::string_view clip, float volume = 1);
  static void Preload(std::string_view clip);

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { Stop(); }

  std::string _clip;
  float _volume = 1;
  bool _isPlaying = false;
};

}  // namespace bw
