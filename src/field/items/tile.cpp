/*
 * Holds a chip's states, draws them and takes its hits. State setters write their field and
 * redraw, and the drawing steps work out the pictures from the fields. A hit first wears down
 * covers; only a bare chip reaches HitChip, which reports to the goals and then either bursts or
 * stays as the centre of a figure. The _canDamage flag is shared by all kinds of hit and is spent
 * by the first.
 */
#include "field/items/tile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "field/item_kinds.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"
#include "level_data/generator_info.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

constexpr float HIT_TIME = 0.1f;
constexpr float NEAR_HIT_TIME = 0.3f;
constexpr int BRIBED_MOVES = 5;

struct ChipColor {
  ColorType color;
  std::string_view name;
  Color juice;
};

// In the order of the tiles in ItemType.
constexpr ChipColor CHIP_COLORS[] = {
    {ColorType::Red, "red", {0.96f, 0.27f, 0.2f}},       {ColorType::Green, "green", {0.52f, 0.83f, 0.2f}},
    {ColorType::Blue, "blue", {0.27f, 0.68f, 1}},        {ColorType::Yellow, "yellow", {1, 0.85f, 0.2f}},
    {ColorType::Purple, "purple", {0.66f, 0.36f, 0.9f}}, {ColorType::Orange, "orange", {1, 0.57f, 0.14f}},
    {ColorType::White, "white", {1, 0.97f, 0.92f}},
};

const ChipColor* FindColor(ItemType type) {
  // The row is the item type less one, so the table must keep the order of the types, and other
  // types get null.
  return IsTileType(type) ? &CHIP_COLORS[static_cast<int>(type) - 1] : nullptr;
}

SuperTileType ToSuperTileType(FigureType figure) {
  // Figures are numbered one ahead of supertiles: figure 3 becomes supertile 2. Reordering either
  // enum breaks this.
  return static_cast<SuperTileType>(static_cast<int>(figure) - 1);
}

}  // namespace

ItemType Tile::ColorToTileType(ColorType color) {
  // The table has 7 rows, so colours 0 to 6 pass and anything else throws.
  if (static_cast<int>(color) < 0 || static_cast<int>(color) >= std::ssize(CHIP_COLORS))
    throw std::out_of_range("color");
  return ItemDataTypeHelper::ColorToTileType(color);
}

std::optional<ColorType> Tile::TileTypeToColor(ItemType itemType) {
  const ChipColor* chip = FindColor(itemType);
  return chip ? std::optional(chip->color) : std::nullopt;
}

std::string_view Tile::ColorName(ItemType itemType) {
  const ChipColor* chip = FindColor(itemType);
  return chip ? chip->name : std::string_view();
}

// A pooled tile comes back with none of the states of its last life, which the refill does not all set.
void Tile::ClearType() {
  _superType = FigureType::Simple;
  _upperLayerLevel = 0;
  _explosiveSteps = -1;
  _isSnail = _isRabbit = IsDelayedExplosive = false;
  // A hit leaves _canDamage false; carried into the next life, it would make the chip ignore its
  // first hits.
  _canDamage = rabbitTaskCounting = true;
  _worm.Hide();
  // A squash cut short when the tile went back to the pool must not leave the next snail squeezed.
  if (Node* snail = _snail.ShownNode()) snail->scale = {1, 1};
  CarrierItem::ClearType();
}

void Tile::ChangeSuperType(FigureType type) {
  _superType = type;
  SoundManager::PlaySound(type == FigureType::SuperLong ? SoundType::ButterflyCollected
                                                        : SoundType::LightingCollected);
  RefreshGraphics();
  // Going back to a simple chip ends here, and so does a supertile set before the field has
  // started: they get the sound and the picture, but no swell or particles.
  if (!IsSuperTile() || !MyFieldController->IsStarted()) return;
  _motion.Start(BodyMotion::Kind::Swell);
  MyFieldController->ParticlesController->Emit("Ring", Coords, 1);
  MyFieldController->ParticlesController->Emit("Stars", Coords, 8);
}

void Tile::CommitSuperLong() {
  if (IsSuperLong()) Type = ItemType::SuperLongTile;
}

void Tile::SetUpperLayerState(int level) {
  _upperLayerLevel = level;
  _worm.SetShown(*MainGraphicsTransform, IsWithWorm() || IsWithRedBug());
  _worm.SetPicture(IsWithWorm() ? "upper_layer" : "worm_2");
}

void Tile::SetExplosiveState(int steps) {
  _explosiveSteps = steps;
  RefreshGraphics();
}

void Tile::ClearExplosive() {
  // A chip that is no longer an explosive must not blow up at the next countdown.
  IsDelayedExplosive = false;
  SetExplosiveState(-1);
}

bool Tile::DecreaseExplosive() {
  // Judged before the step is taken: with 1 left the count drops to 0 and the chip is due to blow
  // up. The flag must be set before the redraw, which keeps the bomb picture for it when no steps
  // are left.
  IsDelayedExplosive = _explosiveSteps <= 1;
  SetExplosiveState(_explosiveSteps - 1);
  _motion.Start(BodyMotion::Kind::Jolt);
  return IsDelayedExplosive;
}

void Tile::IncreaseExplosive() {
  IsDelayedExplosive = false;
  // With 2 moves left this makes 7.
  SetExplosiveState(_explosiveSteps + BRIBED_MOVES);
  _motion.Start(BodyMotion::Kind::Swell);
}

void Tile::SetSnailState(bool enabled) {
  _isSnail = enabled;
  RefreshGraphics();
}

void Tile::SnailMoveAnimation() {
  // Two squashes running at once would both change the scale of the same node.
  _squash.Stop();
  _squash = StartRoutine(SnailSquash());
}

Routine Tile::SnailSquash() {
  constexpr int FRAMES = 30;
  constexpr int TURN = 15;
  constexpr Vec2 STEP{-0.025f, 0.025f};
  Node* snail = _snail.ShownNode();
  if (!_isSnail || !snail) {
    co_await NextFrame();
    co_return;
  }
  const Ref<Node> pictures = snail;
  pictures->scale = {1, 1};
  for (int counter = FRAMES; counter > 0; --counter) {
    // Counters 30 to 15 squeeze for 16 frames, down to 0.6 wide and 1.4 high, and 14 to 1 give
    // back only 14 of them. The reset after the loop removes the 2 steps left over.
    pictures->scale += counter >= TURN ? STEP : STEP * -1;
    co_await EndOfFrame();
    // The node may have been destroyed while the routine waited.
    if (!pictures) co_return;
  }
  pictures->scale = {1, 1};
}

void Tile::SetRabbitState(bool enabled) {
  _isRabbit = enabled;
  if (enabled) rabbitTaskCounting = true;
  RefreshGraphics();
}

void Tile::RabbitJumpAnimation() {
  _rabbit.Play("Jump");
}

void Tile::RefreshRabbitAnimation() {
  if (!_rabbit.IsShown() || !IsTileType(Type)) return;
  // Already shown, so this call serves to get at the node.
  const Node& rabbit = _rabbit.Show(*MainGraphicsTransform);
  const std::string prefix = "rabbit_" + std::string(ColorName(Type));
  for (const auto& [part, suffix] :
       {std::pair{"Fur", "_body"}, {"LeftEar", "_ear_left"}, {"RightEar", "_ear_right"}})
    rabbit.Find(part)->RequireComponent<Image>().SetPicture(prefix + suffix);
}

// Each order admits one group: 0 takes free chips, 1 those under a see-through cover, 2 those
// under an opaque one. Any other order matches nothing.
bool Tile::IsCanBeTargetForSuperFigurePrize(int order) const {
  if (IsExplosive() || IsCreature() || IsSuperTile()) return false;
  return (order == 0 && !UnderBlockade()) || (order == 1 && IsUnderTransparentBlock()) ||
         (order == 2 && IsUnderOpaqueBlock());
}

bool Tile::CanBeTargetForSpread(const SpreadInfo& spreadInfo) const {
  if (UnderBlockade()) return false;
  if (!spreadInfo.active || !IsSuperTile()) return true;
  // With active rules a supertile needs both the general permission and its own type on the list.
  return spreadInfo.isSuperTileAvailable && spreadInfo.superTiles.Get(ToSuperTileType(_superType));
}

bool Tile::CanBeTargetForBee(const BeeInfo& beeInfo) const {
  return !UnderBlockade() && (!beeInfo.active || beeInfo.isSuperTileAvailable || !IsSuperTile());
}

void Tile::Damage(TilesDestroyer& destroyer) {
  // A rider that takes the hit shields the chip, which then neither peels nor reports. The centre
  // of a figure skips this check.
  if (!PassHitToRider(destroyer)) PlayHit(destroyer, false);
}

void Tile::DamageAsCenter(TilesDestroyer& destroyer) {
  PlayHit(destroyer, true);
}

void Tile::DamageAsNearItem(TilesDestroyer& destroyer) {
  // A near hit does not touch locks or nets. With nothing to peel, the chip only jolts.
  if (std::exchange(_canDamage, false) && !PeelFirst({Cover::Root, Cover::Sand, Cover::Block, Cover::Cocoon}))
    _motion.Start(BodyMotion::Kind::Jolt);
  destroyer.ReportAfter(NEAR_HIT_TIME, *this, false);
}

void Tile::PlayHit(TilesDestroyer& destroyer, bool asCenter) {
  // Checked before any peeling, or a line chip whose last cover comes off with this hit would
  // flash as if it had been free.
  if (!asCenter && !UnderBlockade() && IsLineOrCross()) FlashLines();
  bool destroy = false;
  // A cocoon uses up the whole hit, without bubbles and without reaching the covers below.
  if (std::exchange(_canDamage, false) && !PeelFirst({Cover::Cocoon})) {
    if (!IsOnNet()) MyFieldController->ParticlesController->EmmitBuubles(Coords);
    const unsigned peeled = PeelFirst({Cover::Root, Cover::Sand, Cover::Block, Cover::Lock, Cover::Net});
    if (peeled == Cover::Net) MyFieldController->NetDamaged();
    if (!peeled) HitChip(asCenter);
    // Only a bare chip that is not a centre goes: one under sand loses the sand and stays.
    destroy = !peeled && !asCenter;
  }
  // Sent even when the hit had no effect, with destroy left false.
  destroyer.ReportAfter(HIT_TIME, *this, destroy);
}

// The centre of a figure counts as destroyed but stays, as the new supertile, to count again when it is
// fired.
void Tile::HitChip(bool asCenter) {
  if (IsExplosive()) SoundManager::PlaySound(SoundType::Bug);
  // Once a chip has burst, further hits no longer count towards the goals.
  if (!_destroyReported) ReportDestruction();
  _explosiveSteps = -1;
  IsDelayedExplosive = false;
  SetUpperLayerState(0);
  if (asCenter) {
    // Type changes only after the report, which thus still saw the chip's colour.
    CommitSuperLong();
    RefreshGraphics();
    return;
  }
  _destroyReported = true;
  _motion.Start(BodyMotion::Kind::Burst);
  FieldParticlesController& particles = *MyFieldController->ParticlesController;
  if (const ChipColor* chip = FindColor(Type)) particles.Emit("Juice", Coords, 7, chip->juice);
  if (IsSuperLong()) {
    particles.Emit("Ring", Coords, 1);
    particles.Emit("Petals", Coords, 36);
  }
}

void Tile::FlashLines() {
  // Horizontal is what remains, so callers must first make sure that the chip is a line or a
  // cross.
  const LightType shape = IsCross()          ? LightType::Cross
                          : IsLongVertical() ? LightType::Vertical
                                             : LightType::Horizontal;
  const auto reach = FieldTools::GetTilesToSidesWithUnbreakable(MyFieldController->GetBoard(), Coords);
  MyFieldController->ParticlesController->EmmitLigtning(Coords, shape, reach);
  SoundManager::PlaySound(SoundType::Explosion);
}

void Tile::ReportDestruction() {
  TaskController& tasks = *MyFieldController->TaskController;
  // Each chip makes at most one kind of report, and the creature state is cleared as it is read. A
  // rabbit with rabbitTaskCounting off is cleared but not reported.
  if (std::exchange(_isSnail, false)) {
    tasks.ReportSnailDestroyed(*this);
  } else if (std::exchange(_isRabbit, false)) {
    if (rabbitTaskCounting) tasks.ReportRabbitDestroyed(*this);
  } else {
    // Creatures and supertiles stay out of this number, which drives the countdowns of the lairs
    // and of hives that count chips.
    if (!IsSuperTile()) ++MyFieldController->TilesDestroyedInTurn;
    tasks.ReportTileDamaged(*this);
  }
}

void Tile::RefreshGraphics() {
  RefreshChipGraphics();
  RefreshSuperGraphics();
  RefreshCreatureGraphics();
  RefreshExplosiveGraphics();
}

void Tile::RefreshChipGraphics() {
  const bool isShown = !IsCreature() && !IsSuperLong();
  MainSprite->SetEnabled(isShown);
  // A type without a colour has no picture name to build, so the sprite keeps the one it had.
  if (!isShown || !IsTileType(Type)) return;
  const bool isBomb = IsExplosive() || IsDelayedExplosive;
  std::string picture = isBomb ? "explosive_" : "tile_";
  picture += ColorName(Type);
  // A red chip gives "tile_red", or "tile_red_eyes" with that option; a bomb is "explosive_red"
  // either way.
  if (!isBomb && UserDataHolder::Options().TileType == TileTypeOption::WithEyes) picture += "_eyes";
  MainSprite->SetPicture(picture);
}

void Tile::RefreshSuperGraphics() {
  Node& body = *MainGraphicsTransform;
  _flower.SetShown(body, IsSuperLong());
  _glow.SetShown(body, IsSuperTile());
  if (!IsLineOrCross()) return _arrows.Hide();
  // One picture serves both lines, turned by 90 for the vertical one.
  _arrows.Show(body).rotation = IsLongVertical() ? 90 : 0;
  _arrows.SetPicture(IsCross() ? "super_cross" : "super_line");
}

void Tile::RefreshCreatureGraphics() {
  _snail.SetShown(*MainGraphicsTransform, _isSnail && !IsSuperLong());
  if (_isSnail && IsTileType(Type)) _snail.SetPicture("snail_shell_" + std::string(ColorName(Type)));
  // The snail wins if both states are set, and a super long chip shows neither.
  _rabbit.SetShown(*MainGraphicsTransform, _isRabbit && !_isSnail && !IsSuperLong());
  RefreshRabbitAnimation();
}

void Tile::RefreshExplosiveGraphics() {
  constexpr int URGENT_STEPS = 3;
  if (!IsExplosive()) return _counter.Hide();
  _counter.Show(*MainGraphicsTransform).FindComponent<Text>()->SetText(std::to_string(_explosiveSteps));
  // The counter turns urgent at 3 steps and stays calm at 4.
  _counter.Play(_explosiveSteps <= URGENT_STEPS ? "Urgent" : "Calm");
}

}  // namespace bw
