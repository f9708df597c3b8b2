/*
 * Draws a lightning beam that grows from its origin to Length and fades towards the end. Play
 * switches it on, OnUpdate advances _realLength and _alpha, and OnPrepareDraw rebuilds all four
 * meshes from these two: a pair of mirrored waves over two straight bands. SetPlayed is the one
 * place that starts and stops it, and resets both values.
 */
#include "level/effects/lighting_effect.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/mesh_graphic.h"

namespace bw {
namespace {

constexpr int WAVE_VERTICES = 64;

// Adds the lower and the upper edge of a ribbon at one point along it, and the triangles back to the last.
void ExtendRibbon(Mesh& mesh, Vec2 middle, float halfHeight, Color color) {
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({middle - Vec2{0, halfHeight}, {0.5f, 0}, color});
  mesh.vertices.push_back({middle + Vec2{0, halfHeight}, {0.5f, 1}, color});
  // Two vertices a point: when the second point adds 2 and 3, the triangles are 0, 1, 2 and 3, 2,
  // 1. The first point has nothing to join to.
  if (first > 0)
    mesh.triangles.insert(mesh.triangles.end(), {first - 2, first - 1, first, first + 1, first, first - 1});
}

}  // namespace

void LightingEffect::Bind(Binder& bind) {
  bind.Child(_leftBeam, "LeftBeam");
  bind.Child(_rightBeam, "RightBeam");
  bind.Child(_mainBeam, "MainBeam");
  bind.Child(_back, "Back");
  bind.Read(Length, "length");
  bind.Read(Witdh, "width");
  bind.Read(Amp, "amp");
  bind.Read(Speed, "speed");
  bind.Read(Attenuation, "attenuation");
  bind.Read(AttenuationSize, "attenuationSize");
  bind.Read(TestMode, "testMode");
}

void LightingEffect::Play() {
  if (!_isPlayed) SetPlayed(true);
}

void LightingEffect::SetPlayed(bool played) {
  _isPlayed = played;
  _realLength = _alpha = 0;
  for (const Ref<MeshGraphic>& mesh : {_leftBeam, _rightBeam, _mainBeam, _back}) mesh->SetEnabled(played);
  SetUpdating(played);
}

void LightingEffect::OnUpdate() {
  // In test mode this starts the beam over instead of ending it. A Length of 0 also stops here,
  // before the division below.
  if (_realLength >= Length) return SetPlayed(TestMode);
  const float growth = Time::Delta() * Speed;
  _realLength += growth;
  // Alpha climbs to about 2 at two thirds of the way, then drops to about 0.33 at the end. Drawing
  // clamps it to 1, so the beam is opaque from one third until shortly before the end.
  _alpha += growth / Length * (_realLength < Length * 2 / 3 ? 3.0f : -5.0f);
}

void LightingEffect::OnPrepareDraw() {
  if (!_isPlayed) return;
  // Half a turn apart, so one wave mirrors the other.
  BuildWave(*_leftBeam, 90);
  BuildWave(*_rightBeam, 270);
  BuildStraight(*_mainBeam, Amp / 2);
  BuildStraight(*_back, Amp);
}

void LightingEffect::BuildWave(MeshGraphic& graphic, float startAngle) const {
  constexpr float COUNT = WAVE_VERTICES;
  // The value of `along` at the last point, so an Attenuation of 1 flattens the wave exactly at
  // its tip.
  constexpr float SPAN = COUNT - 2;
  graphic.mesh = {};
  for (int vertex = 0; vertex < WAVE_VERTICES; vertex += 2) {
    const auto along = static_cast<float>(vertex);
    const float width = std::max(0.0f, Witdh * (COUNT - AttenuationSize * along) / COUNT);
    const float damping = std::max(0.0f, (SPAN - along * Attenuation) / SPAN);
    // The y of a turning vector is a sine. The angle gains 2 * _realLength along the ribbon, so a
    // longer beam has more waves: at 180 it makes one full turn.
    const float height = Vec2{damping * Amp, 0}.Rotated(startAngle + 2 * _realLength / SPAN * along).y;
    ExtendRibbon(graphic.mesh, {_realLength / COUNT * along, height}, width / 2,
                 Color{}.WithAlpha(Clamp01(_alpha)));
  }
}

void LightingEffect::BuildStraight(MeshGraphic& graphic, float halfHeight) const {
  graphic.mesh = {};
  ExtendRibbon(graphic.mesh, {}, halfHeight, Color{}.WithAlpha(Clamp01(_alpha)));
  // The far end has half the alpha, which shows once _alpha is below 2: at 0.5 the band runs from
  // 0.5 to 0.25.
  ExtendRibbon(graphic.mesh, {_realLength, 0}, halfHeight, Color{}.WithAlpha(Clamp01(_alpha / 2)));
}

}  // namespace bw
