/*
 * Registers what surrounds the field during a level: tasks, the HUD, boosters, tutorials, effects
 * and the windows of a level. The types come from the level folder and from ui/level_windows, so
 * the group does not match one folder. The calls are grouped by purpose and the includes are
 * sorted by path, which puts the two in different orders. The field's cells and items have a group
 * of their own in RegisterFieldComponents.
 */
#include "boot/components/components.h"
#include "level/boosters/bonus_button_controller.h"
#include "level/boosters/bonus_description_controller.h"
#include "level/boosters/bonuses_controller.h"
#include "level/boosters/dolphin.h"
#include "level/boosters/hoop.h"
#include "level/boosters/tornado.h"
#include "level/effects/cabbage_butterfly_boom.h"
#include "level/effects/ehinus_expode_effect.h"
#include "level/effects/field_particles_controller.h"
#include "level/effects/field_shake.h"
#include "level/effects/lighting_effect.h"
#include "level/effects/lighting_effect_controller.h"
#include "level/hud/field_gui_controller.h"
#include "level/hud/mascot_field_image.h"
#include "level/hud/progress_bar_controller.h"
#include "level/hud/task_panel_controller.h"
#include "level/hud/task_panel_node.h"
#include "level/particles/emmited_star.h"
#include "level/particles/task_particles_controller.h"
#include "level/particles/task_star_emmiter.h"
#include "level/task_controller.h"
#include "level/tutorials/field_tutorials_contoller.h"
#include "level/tutorials/tutorial_guide.h"
#include "level/tutorials/tutorial_hand.h"
#include "level/tutorials/tutorial_shade.h"
#include "level/windows/bribe_window.h"
#include "level/windows/end_moves_window.h"
#include "level/windows/exit_window.h"
#include "level/windows/field_windows_helper.h"
#include "level/windows/objects_position_controller.h"
#include "ui/level_windows/level_start_window.h"
#include "ui/level_windows/loose_window.h"
#include "ui/level_windows/star_fx_controller.h"
#include "ui/level_windows/win_level_window.h"
#include "ui/level_windows/window_star_animation_controller.h"

namespace bw {

void RegisterLevelComponents(ComponentRegistry& registry) {
  // The task controller and the HUD types come first, followed by the particles and stars that
  // belong to the tasks.
  registry.Add<TaskController>("TaskController");
  registry.Add<FieldGUIController>("FieldGUIController");
  registry.Add<MascotFieldImage>("MascotFieldImage");
  registry.Add<ProgressBarController>("ProgressBarController");
  registry.Add<TaskPanelController>("TaskPanelController");
  registry.Add<TaskPanelNode>("TaskPanelNode");
  registry.Add<TaskParticlesController>("TaskParticlesController");
  // The spelling "Emmiter" is the same in the class and in the string, as are "Emmited",
  // "Contoller" and "Expode" below. The string is a literal and does not follow a rename of the
  // class, so templates that use the name are unaffected until the text itself changes.
  registry.Add<TaskStarEmmiter>("TaskStarEmmiter");
  registry.Add<EmmitedStar>("EmmitedStar");
  // Boosters: three controllers for the bonuses, then the three boosters that have a type of their
  // own.
  registry.Add<BonusesController>("BonusesController");
  registry.Add<BonusButtonController>("BonusButtonController");
  registry.Add<BonusDescriptionController>("BonusDescriptionController");
  registry.Add<Hoop>("Hoop");
  registry.Add<Dolphin>("Dolphin");
  registry.Add<Tornado>("Tornado");
  registry.Add<FieldTutorialsContoller>("FieldTutorialsContoller");
  registry.Add<TutorialGuide>("TutorialGuide");
  registry.Add<TutorialHand>("TutorialHand");
  registry.Add<TutorialShade>("TutorialShade");
  // Effects start here. They are registered as types, so this line creates no effect on the field.
  registry.Add<CabbageButterflyBoom>("CabbageButterflyBoom");
  registry.Add<EhinusExpodeEffect>("EhinusExpodeEffect");
  // No include above is named after EmmiterController; its declaration comes in through one of the
  // other level headers.
  registry.Add<EmmiterController>("EmmiterController");
  registry.Add<FieldParticlesController>("FieldParticlesController");
  registry.Add<FieldShake>("FieldShake");
  registry.Add<LightingEffect>("LightingEffect");
  registry.Add<LightingEffectController>("LightingEffectController");
  registry.Add<FieldWindowsHelper>("FieldWindowsHelper");
  registry.Add<EndMovesWindow>("EndMovesWindow");
  registry.Add<ExitWindow>("ExitWindow");
  // The two bribe windows are separate types, though the includes above have a single
  // bribe_window.h and no header for either name.
  registry.Add<BribeExplosivesWindow>("BribeExplosivesWindow");
  registry.Add<BribeSnailsWindow>("BribeSnailsWindow");
  registry.Add<ObjectsPositionController>("ObjectsPositionController");
  // The last five types come from ui/level_windows. Look for them here and not in
  // RegisterUiComponents, which does not add them.
  registry.Add<LevelStartWindow>("LevelStartWindow");
  registry.Add<WinLevelWindow>("WinLevelWindow");
  registry.Add<LooseWindow>("LooseWindow");
  registry.Add<StarFxController>("StarFxController");
  registry.Add<WindowStarAnimationController>("WindowStarAnimationController");
}

}  // namespace bw
