#pragma once

#include "engine/scene/component.h"

namespace bw {

class MeshGraphic;

// A beam of lightning that grows along its node's x axis and fades: a straight core on a glow, with two waves
// twining around it.
class LightingEffect : public Component {
 public:
  // Does nothing while the beam is playing.
  void Play();
  bool IsPlayed() const { return _isPlayed; }

  float Length = 100;
  float Witdh = 30;
  float Amp = 30;
  float Speed = 50;
  // How quickly the waves flatten, and thin out, towards the tip.
  float Attenuation = 0;
  float AttenuationSize = 0;
  // Plays from its creation, over and over.
  bool TestMode = false;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { SetPlayed(TestMode); }
  void OnUpdate() override;
  void OnPrepareDraw() override;

  void SetPlayed(bool played);
  void BuildWave(MeshGraphic& graphic, float startAngle) const;
  void BuildStraight(MeshGraphic& graphic, float halfHeight) const;

  Ref<MeshGraphic> _leftBeam;
  Ref<MeshGraphic> _rightBeam;
  Ref<MeshGraphic> _mainBeam;
  Ref<MeshGraphic> _back;
  float _realLength = 0;
  float _alpha = 0;
  bool _isPlayed = false;
};

}  // namespace bw
