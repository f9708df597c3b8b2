#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Button;
class Image;
class Json;
class Text;
struct OpenedLevelData;

enum class LevelState { Closed = 0, Active = 1, Passed = 2 };

// One level's button on the map: a cap with its number and the stars won.
class PlayButtonController : public Component {
 public:
  void SetLevelNumber(int seasonNumber, int levelNumber);
  // Draws the level as passed, active or closed by where it lies from the furthest opened one.
  void SetLevelActive(const OpenedLevelData& opened);

  int GetLevelNumber() const { return LevelNumber; }
  int GetSeasonNumber() const { return SeasonNumber; }
  LevelState GetButtonState() const { return _buttonState; }

  Event<PlayButtonController&> onClick;

 private:
  struct PlayButtonFontSettings {
    static PlayButtonFontSettings From(const Json& json);
    void ApplyTo(Text& text) const;

    float FontSize = 0;
    float InnerOutlineSize = 0;
    float OuterOutlineSize = 0;
    Color FontColor;
    Color InnerOutlineColor;
    Color OuterOutlineColor;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;

  void RefreshGraphics();
  void RefreshStars(int starsNumber);

  Ref<Button> thisButton;
  Ref<Image> MainSprite;
  Ref<Text> LevelNumberText;
  Ref<Node> _halo;
  std::vector<Ref<Node>> Stars;
  PlayButtonFontSettings ActiveFontSettings;
  PlayButtonFontSettings PassedFontSettings;
  Vec2 UsualSize{173, 181};
  float ActiveImageScale = 1.23f;
  int LevelNumber = 0;
  int SeasonNumber = 0;
  LevelState _buttonState = LevelState::Closed;
};

}  // namespace bw
