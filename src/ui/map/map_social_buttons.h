#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class MapGUIController;
class SettingsPanelController;

// The map's ways to other people: the quest, inviting friends, and the games service.
class MapSocialButtons : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void RefreshViralQuestButton() const;
  void RefreshInviteButton() const;
  void OpenViralQuest(bool fromPaywall);
  void OnGameCenterPressed();

  Ref<MapGUIController> _map;
  Ref<SettingsPanelController> _settingsPanel;
  Ref<Button> _questButton;
  Ref<Button> _inviteButton;
  Ref<Button> _gameCenterButton;
};

}  // namespace bw
