/*
 * Holds the table that SoundManager::LoadBuiltInSounds feeds into LoadSound one entry at a time. A
 * kind listed twice would make that loading throw, while a kind left out compiles and is simply
 * not heard.
 */
#include "app/sound/sound_type.h"

namespace bw {

std::span<const SoundData> BuiltInSounds() {
  using enum SoundType;
  // Static, because the returned span only points at the array and must stay valid after the call.
  // Entries are looked up by kind later, so their order here is free, but a clip string is passed
  // to the audio source as written, odd spellings included.
  static constexpr SoundData SOUNDS[] = {
      {Click, "effects/click"},
      {WindowOpen, "effects/window_open"},
      {WindowClose, "effects/window_close"},
      {Tornado, "effects/tornado"},
      {Pithchfork, "effects/pithchfork"},
      {Plow, "effects/plow"},
      {Bug, "effects/bug"},
      {Targret, "effects/targret"},
      {TargetsAll, "effects/targets_all"},
      {Swap, "effects/swap"},
      {SwapBack, "effects/swap_back"},
      {Stone, "effects/stone"},
      {Star, "effects/star"},
      {Score, "effects/score"},
      {SandCreated, "effects/sand_created"},
      {Sand, "effects/sand"},
      {Metal, "effects/metal"},
      {Line, "effects/line"},
      {Line1, "effects/line1"},
      {Line2, "effects/line2"},
      {Line3, "effects/line3"},
      {Line4, "effects/line4"},
      {LightingCollected, "effects/lighting_collected"},
      {LifeRestored, "effects/life_restored"},
      {LevelWin, "effects/level_win"},
      {LevelStart, "effects/level_start"},
      {LevelLoose, "effects/level_loose"},
      {FirstPlace, "effects/first_place"},
      {Drop, "effects/drop"},
      {Bank, "effects/bank"},
      {ExplosionBomb, "effects/explosion_bomb"},
      {Explosion, "effects/explosion"},
      {ButterflyCollected, "effects/butterfly_collected"},
      {Buttterfly, "effects/buttterfly"},
      {MouseOver, "effects/mouse_over"},
      {Crate, "effects/crate"},
      {Cocoon, "effects/cocoon"},
      {CropHarvest, "effects/crop_harvest"},
      {BedsDestroy, "effects/beds_destroy"},
  };
  return SOUNDS;
}

}  // namespace bw
