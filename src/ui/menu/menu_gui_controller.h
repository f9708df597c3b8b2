#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "social/social_network_type.h"

namespace bw {

class Button;
class TextLocalizator;

// The start menu. Play leads to the map, or straight into the first level until that is won.
class MenuGUIController : public Component {
 public:
  void PlayButtonSequence();
  // Dims the screen behind the busy indicator.
  void ShowIndication(bool visible);
  // While a saved session is being refreshed Play stays hidden, though for ten seconds at most.
  void SetMonitorVK(bool turnOn);
  void OnLoginRefreshFinished();
  // The sign-in window hands over the network chosen, or None.
  void OnLoginWindowClosed(SocialNetworkType type);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;
  void ConnectServices(bool firstLaunch);
  void RefreshLogin();

  void CheckPlayReady();
  // Offers to sign in on the way.
  void StartButtonClick();
  void StartAuthWindow();
  void OnLogoutFinished(bool success);
  void OnLoginFinished(bool success);

  Ref<Button> StartPlayButton;
  Ref<Button> SettingsButton;
  Ref<Button> ExitButton;
  Ref<Button> HelpButton;
  Ref<Node> Indicator;
  std::vector<Ref<TextLocalizator>> LocalizedTexts;
  RoutineHandle _vkSyncTimeout;
  bool _vkSyncActivated = false;
  bool _autoAuthWindowStart = false;
};

}  // namespace bw
