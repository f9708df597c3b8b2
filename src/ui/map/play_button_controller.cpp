/*
 * Draws one level button according to its place relative to the player's progress. SetLevelNumber
 * must come before SetLevelActive, because the latter compares the stored season and level,
 * derives the state from them and then redraws the graphics and stars. Fonts and sizes are read
 * once at binding. A click is passed on together with the button itself, so one handler can serve
 * many levels.
 */
#include "ui/map/play_button_controller.h"

#include <utility>

#include "app/app_controller.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

// By LevelState.
constexpr const char* CAPS[] = {"cap_closed", "cap_active", "cap_passed"};

}  // namespace

PlayButtonController::PlayButtonFontSettings PlayButtonController::PlayButtonFontSettings::From(
    const Json& json) {
  // A colour string that cannot be parsed becomes a default Color instead of an error.
  const auto color = [&json](const char* key) { return Color::Parse(json.GetString(key)).value_or(Color()); };
  // The values follow the order in which the struct declares its fields, so reordering those would
  // mix up sizes or colours without a compile error.
  return {json.GetFloat("fontSize"), json.GetFloat("outline"),  json.GetFloat("outerOutline"), color("color"),
          color("outlineColor"),     color("outerOutlineColor")};
}

void PlayButtonController::PlayButtonFontSettings::ApplyTo(Text& text) const {
  text.fontSize = FontSize;
  text.color = FontColor;
  text.outline = InnerOutlineSize;
  text.outlineColor = InnerOutlineColor;
  text.outerOutline = OuterOutlineSize;
  text.outerOutlineColor = OuterOutlineColor;
}

void PlayButtonController::Bind(Binder& bind) {
  bind.Own(thisButton);
  bind.Child(MainSprite, "Cap");
  bind.Child(LevelNumberText, "Number");
  bind.Child(_halo, "Halo");
  bind.Children(Stars, "Star");
  bind.Read(UsualSize, "usualSize");
  bind.Read(ActiveImageScale, "activeScale");
  ActiveFontSettings = PlayButtonFontSettings::From(bind.Properties()["activeFont"]);
  PassedFontSettings = PlayButtonFontSettings::From(bind.Properties()["passedFont"]);
}

void PlayButtonController::OnEnable() {
  Listen(thisButton->OnClick, [this] { onClick.Raise(*this); });
}

void PlayButtonController::SetLevelNumber(int seasonNumber, int levelNumber) {
  SeasonNumber = seasonNumber;
  LevelNumber = levelNumber;
  // Only the label and the node name use the readable number; the stored season and level stay as
  // given, since SetLevelActive compares them.
  const std::string number = ToText(AppController::GetReadableLevelNumber(seasonNumber, levelNumber));
  LevelNumberText->SetText(number);
  GetNode().SetName("Level" + number);
}

void PlayButtonController::SetLevelActive(const OpenedLevelData& opened) {
  // Pairs compare the season first and the level only on a tie. With season 2, level 5 opened,
  // level 19 of season 1 is Passed, level 5 of season 2 is Active and level 6 is Closed.
  const auto order =
      std::pair(SeasonNumber, LevelNumber) <=> std::pair(opened.OpenedSeason, opened.OpenedLevel);
  _buttonState = order < 0 ? LevelState::Passed : order == 0 ? LevelState::Active : LevelState::Closed;
  RefreshGraphics();
  RefreshStars(UserDataHolder::GetStarsForLevel(SeasonNumber, LevelNumber));
}

void PlayButtonController::RefreshGraphics() {
  const bool active = _buttonState == LevelState::Active;
  const bool open = _buttonState != LevelState::Closed;
  // The state indexes CAPS directly, so a new LevelState needs its own entry there or this reads
  // past the end.
  MainSprite->SetPicture(CAPS[static_cast<int>(_buttonState)]);
  // With the default 173 by 181 and a scale of 1.23 the active cap is about 213 by 223. The size
  // is always set from UsualSize, so a button reused for another level does not stay enlarged.
  MainSprite->GetNode().size = UsualSize * (active ? ActiveImageScale : 1);
  thisButton->SetInteractable(open);
  _halo->SetActive(active);
  LevelNumberText->SetActive(open);
  (active ? ActiveFontSettings : PassedFontSettings).ApplyTo(*LevelNumberText);
}

void PlayButtonController::RefreshStars(int starsNumber) {
  // Shows the first starsNumber stars and hides the rest: 2 shows the first two, 0 hides them all.
  for (int i = 0; const auto& star : Stars) star->SetActive(i++ < starsNumber);
}

}  // namespace bw
