/*
 * Maps sound kinds to clips and plays them through the source given to Init. Init comes first,
 * then the loading calls fill the table, and Clear drops both table and source. PlayClip needs
 * neither, only the player's sound option.
 */
#include "app/sound/sound_manager.h"

#include <map>
#include <stdexcept>

#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/services.h"
#include "progress/user_data_holder.h"

namespace bw {

namespace {

struct SoundState {
  Ref<AudioSource> source;
  std::map<SoundType, std::string> sounds;
};

SoundState& State() {
  return GameLocal<SoundState>();
}

bool IsSoundOn() {
  return UserDataHolder::Options().Sound;
}

}  // namespace

void SoundManager::Init(AudioSource& source) {
  State() = {&source, {}};
}

void SoundManager::LoadSound(const SoundData& sound) {
  // On a duplicate, emplace keeps the first clip, and the throw comes before anything is
  // preloaded.
  if (!State().sounds.emplace(sound.Type, sound.Clip).second) {
    throw std::invalid_argument(Format("Sound kind {0} is listed twice", sound.Type));
  }
  AudioSource::Preload(sound.Clip);
}

void SoundManager::LoadBuiltInSounds() {
  for (const SoundData& sound : BuiltInSounds()) LoadSound(sound);
}

void SoundManager::Clear() {
  State() = {};
}

void SoundManager::PlaySound(SoundType type) {
  const auto& [source, sounds] = State();
  if (!source || !IsSoundOn()) return;
  // A kind without a clip stays silent.
  if (const auto sound = sounds.find(type); sound != sounds.end()) source->PlayOneShot(sound->second);
}

// A sound only decorates, so it draws from the cosmetic generator and leaves the field's draws to the rules.
void SoundManager::PlayComboSound() {
  // The upper bound is excluded: a draw of 0 gives Line1, 3 gives Line4.
  PlaySound(static_cast<SoundType>(static_cast<int>(SoundType::Line1) + CosmeticRandom().Range(0, 4)));
}

void SoundManager::PlayClip(std::string_view clip) {
  if (!clip.empty() && IsSoundOn()) AudioSource::PlayEffect(clip);
}

}  // namespace bw
