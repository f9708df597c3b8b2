/*
 * Turns clip names into resource paths and passes them to the shared audio output; _isPlaying
 * records that Play was called, not that sound is heard.
 */
#include "engine/audio/audio_source.h"

#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "platform/audio.h"

namespace bw {
namespace {

std::string PathOf(std::string_view clip) {
  return GetResources().PathOf(Format("audio/{0}.ogg", clip));
}

}  // namespace

void AudioSource::Bind(Binder& bind) {
  bind.Read(_clip, "clip");
  bind.Read(_volume, "volume");
}

void AudioSource::Play() {
  _isPlaying = true;
  GetAudio().PlayMusic(PathOf(_clip), _volume);
}

void AudioSource::Stop() {
  // Clearing the flag while reading it makes a repeated Stop, such as the one from OnDisable,
  // leave the music alone.
  if (std::exchange(_isPlaying, false)) GetAudio().StopMusic(PathOf(_clip));
}

void AudioSource::PlayOneShot(std::string_view clip) const {
  PlayEffect(clip, _volume);
}

void AudioSource::PlayEffect(std::string_view clip, float volume) {
  GetAudio().PlayEffect(PathOf(clip), volume);
}

void AudioSource::Preload(std::string_view clip) {
  GetAudio().Preload(PathOf(clip));
}

}  // namespace bw
