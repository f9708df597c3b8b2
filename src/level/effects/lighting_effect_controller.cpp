/*
 * Plays a chosen set of beams around one point. The light type picks a bit mask, and bit n of it
 * starts the beam bound from the nth name, so names, bits and the order of LightType must stay in
 * step.
 */
#include "level/effects/lighting_effect_controller.h"

#include "engine/scene/binder.h"
#include "level/effects/lighting_effect.h"

namespace bw {
namespace {

constexpr const char* BEAM_NAMES[] = {"Right", "RightUp",  "Up",   "UpLeft",
                                      "Left",  "LeftDown", "Down", "DownRight"};

// One bit for each of those beams, from the lowest.
constexpr unsigned SIDEWAYS = 0b0001'0001;
constexpr unsigned UPRIGHT = 0b0100'0100;
constexpr unsigned DIAGONAL = 0b1010'1010;

// In the order of LightType.
constexpr unsigned BEAMS_OF_TYPE[] = {
    SIDEWAYS,           UPRIGHT,
    SIDEWAYS | UPRIGHT, SIDEWAYS | DIAGONAL,
    UPRIGHT | DIAGONAL, SIDEWAYS | UPRIGHT | DIAGONAL,
};

}  // namespace

void LightingEffectController::Bind(Binder& bind) {
  for (std::size_t n = 0; n < _beams.size(); ++n) bind.Child(_beams[n], BEAM_NAMES[n]);
}

void LightingEffectController::Play(LightType type) const {
  for (std::size_t n = 0; n < _beams.size(); ++n) {
    // For SIDEWAYS, 0b00010001, the lowest bit is set after shifts of 0 and 4, so Right and Left
    // play.
    if (BEAMS_OF_TYPE[static_cast<int>(type)] >> n & 1) _beams[n]->Play();
  }
}

void EmmiterController::Bind(Binder& bind) {
  bind.Own(_lightingController);
}

Vec2 EmmiterController::GetPos() const {
  return GetNode().WorldPosition();
}

}  // namespace bw
