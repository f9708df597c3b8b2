/*
 * Names the kinds of sound effect and pairs a kind with its clip, the form in which SoundManager
 * takes in its table.
 */
#pragma once

#include <span>
#include <string_view>

namespace bw {

enum class SoundType {
  Click,
  WindowOpen,
  WindowClose,
  Tornado,
  Pithchfork,
  Plow,
  Bug,
  Targret,
  TargetsAll,
  Swap,
  SwapBack,
  Stone,
  Star,
  Score,
  SandCreated,
  Sand,
  Metal,
  Line,
  // PlayComboSound adds 0 to 3 to this value, so Line1 to Line4 must stay consecutive.
  Line1,
  Line2,
  Line3,
  Line4,
  LightingCollected,
  LifeRestored,
  LevelWin,
  LevelStart,
  LevelLoose,
  FirstPlace,
  Drop,
  Bank,
  ExplosionBomb,
  Explosion,
  ButterflyCollected,
  Buttterfly,
  MouseOver,
  Crate,
  Cocoon,
  CropHarvest,
  BedsDestroy
};

struct SoundData {
  SoundType Type;
  // As AudioSource names it.
  std::string_view Clip;
};

// Every kind with its built-in clip.
std::span<const SoundData> BuiltInSounds();

}  // namespace bw
