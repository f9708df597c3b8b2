/*
 * Runs the level's effects against the game clock and checks when they start, end and report their
 * end. The blast plays on a real field, the beams and the butterfly on a bare stage, and callbacks
 * count the endings.
 */
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "level/effects/cabbage_butterfly_boom.h"
#include "level/effects/ehinus_expode_effect.h"
#include "level/effects/field_particles_controller.h"
#include "level/effects/lighting_effect.h"
#include "level/effects/lighting_effect_controller.h"
#include "support/field_test.h"

namespace bw {
namespace {

using EffectsTest = FieldTest;

TEST_F(EffectsTest, ABlastShakesTheFieldForASecondAndPutsItBack) {
  Start(". . . . \n . . . . \n . . . .");
  const Vec2 rest = Field().WorldPositionOf({0, 0});
  int calls = 0;
  Field().ParticlesController->ShowEchinusEffect({1, 1}, [&calls] { ++calls; });
  Instantiate<EhinusExpodeEffect>("effects/blast", *Field().FieldParent).ShowEffect();
  // 0.9 and 0.9 + 0.2 = 1.1 seconds lie on either side of the one second: still displaced and
  // unreported, then back in place and reported once.
  game->Wait(0.9f);
  EXPECT_NE(Field().WorldPositionOf({0, 0}), rest);
  EXPECT_EQ(calls, 0);
  game->Wait(0.2f);
  EXPECT_EQ(Field().WorldPositionOf({0, 0}), rest);
  EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, BeamsRunInTheirDirectionsAndOneShotEffectsEnd) {
  StartEngine();
  Node& beams = Instantiate("effects/beams", GetScene().Stage());
  const auto plays = [&](const char* name) {
    return beams.Find(name)->RequireComponent<LightingEffect>().IsPlayed();
  };
  // The handle turns false once the effect is destroyed, which the last check relies on; a plain
  // pointer would dangle there.
  const Ref boom = &Instantiate<CabbageButterflyBoom>("effects/butterfly_boom", GetScene().Stage());
  int ends = 0;
  boom->OnAnimationEnd.Subscribe(&beams, [&ends] { ++ends; });

  beams.RequireComponent<EmmiterController>().PlayLighting(LightType::SixVertical);
  game->Wait(0.3f);
  game->BuildFrame();
  EXPECT_TRUE(plays("Up") && plays("LeftDown"));
  EXPECT_FALSE(plays("Left") || plays("Right"));

  game->Wait(1);
  EXPECT_FALSE(plays("Up"));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(boom);
}

}  // namespace
}  // namespace bw
