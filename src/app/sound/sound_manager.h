#pragma once

#include <string_view>

#include "app/sound/sound_type.h"

namespace bw {

class AudioSource;

// Plays a level's sound effects by kind. Between levels it has no source, and drops every request.
class SoundManager {
 public:
  // Starts a new, empty table.
  static void Init(AudioSource& source);
  // Throws for a kind that the table has already.
  static void LoadSound(const SoundData& sound);
  static void LoadBuiltInSounds();
  static void Clear();

  static void PlaySound(SoundType type);
  // One of the four match sounds.
  static void PlayComboSound();
  // Plays a clip such as "effects/button" on any screen, if the player has the sound on.
  static void PlayClip(std::string_view clip);
};

}  // namespace bw
