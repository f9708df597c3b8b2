/*
 * Keeps the open windows as a stack over one shared shadow. Bind reads the table from kind to
 * template; ShowWindow makes a node from that template, hides the window that was on top and
 * pushes the new one. OnWindowClose takes a window off and wakes the one below, or fades the
 * shadow out when none is left. A closing window is off the stack while it still shrinks, so
 * IsAnimating searches the scene nodes instead of the stack.
 */
#include "ui/windows/windows_controller.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "ui/windows/windows_animation.h"

namespace bw {

namespace {

constexpr std::string_view INFO_PATH = "config/windows.json";
constexpr std::string_view PATH = "windows/";

}  // namespace

void WindowsController::Bind(Binder& bind) {
  bind.Child(_shadow, "Shadow");
  bind.Child(_windowsParent, "WindowsParent");
  bind.Read(_windowOpenClip, "openClip");
  bind.Read(_windowCloseClip, "closeClip");
  for (const Json& row : GetResources().GetJson(INFO_PATH).GetArray("windows")) {
    const auto type = ParseEnum<WindowType>(row.GetString("type"));
    // The next line dereferences the type, so it relies on Fail not returning.
    if (!type) bind.Fail(Format("{0} names the unknown window \"{1}\"", INFO_PATH, row.GetString("type")));
    _windowsInfo.push_back({*type, row.GetString("path")});
  }
}

std::string WindowsController::GetWindowPath(WindowType type) const {
  const auto info = std::ranges::find(_windowsInfo, type, &WindowInfo::Type);
  // A kind without a row gives the bare folder "windows/", which names no template, so opening it
  // fails in Instantiate.
  return std::string(PATH) + (info == _windowsInfo.end() ? "" : info->Path);
}

void WindowsController::PrepareWindow(WindowType type) const {
  Log::Guard([&] {
    Resources& resources = GetResources();
    resources.ReadPicturesOf(resources.GetBlueprint(GetWindowPath(type)));
  });
}

BaseWindow* WindowsController::ShowWindow(WindowType type) {
  Node& node = Instantiate(GetWindowPath(type), *_windowsParent);
  // A template without a window class would leave a stray node under the parent, so the node goes
  // before RequireComponent throws.
  if (!node.GetComponent<BaseWindow>()) node.Destroy();
  auto& window = node.RequireComponent<BaseWindow>();
  // One that has closed itself in its first hooks would never come off the stack.
  if (window.IsClosing()) return &window;

  window.SetController(*this);
  auto* animation = node.GetComponent<WindowsAnimation>();
  (animation ? *animation : node.AddComponent<WindowsAnimation>()).PlayOpen();
  EnableShadow(true);
  // The covered window is looked up before the push; afterwards TopWindow would be the new one,
  // and it would hide itself.
  if (BaseWindow* covered = TopWindow()) covered->SetActive(false);
  _activeWindows.push_back({type, &window});
  SoundManager::PlayClip(_windowOpenClip);
  return &window;
}

void WindowsController::OnWindowClose(const BaseWindow& window) {
  // Entries whose window has been destroyed some other way go out as well, so that TopWindow does
  // not come up null over windows that still wait below.
  std::erase_if(_activeWindows,
                [&](const OpenWindow& open) { return !open.window || open.window == &window; });
  if (BaseWindow* top = TopWindow()) {
    top->SetActive(true);
  } else {
    EnableShadow(false);
  }
  SoundManager::PlayClip(_windowCloseClip);
  // Nothing to release here: the resource cache keeps loaded templates and pictures for the whole run.
}

void WindowsController::OnSceneChanged() {
  // The member is emptied before the loop, so a hook that asks for open windows during the
  // teardown finds none.
  for (const OpenWindow& open : std::exchange(_activeWindows, {})) {
    if (!open.window) continue;
    open.window->SetActive(false);
    open.window->GetNode().Destroy();
  }
  EnableShadow(false);
}

bool WindowsController::IsWindowTypeActive(WindowType type) const {
  return std::ranges::find(_activeWindows, type, &OpenWindow::type) != _activeWindows.end();
}

std::vector<WindowType> WindowsController::OpenWindowTypes() const {
  std::vector<WindowType> types;
  for (const OpenWindow& open : _activeWindows) types.push_back(open.type);
  return types;
}

std::vector<const BaseWindow*> WindowsController::OpenWindows() const {
  std::vector<const BaseWindow*> windows;
  for (const OpenWindow& open : _activeWindows) windows.push_back(open.window.Get());
  return windows;
}

BaseWindow* WindowsController::TopWindow() const {
  return _activeWindows.empty() ? nullptr : _activeWindows.back().window.Get();
}

bool WindowsController::IsAnimating() const {
  return _shadowTween.IsActive() || std::ranges::any_of(_windowsParent->Children(), [](const auto& node) {
           const auto* window = node->template GetComponent<BaseWindow>();
           return window && window->IsAnimating();
         });
}

void WindowsController::WaitWindow(WindowType type, Action callback) {
  StartRoutine(CallWhenClosed(type, std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it.
Routine WindowsController::CallWhenClosed(WindowType type, Action callback) {
  while (IsWindowTypeActive(type)) co_await NextFrame();
  Log::Guard([&] { CallOnce(callback); });
}

// The shadow and the loading indicator cover the whole screen, so only the windows move.
void WindowsController::SetWindowPoint(Vec2 position) {
  _windowsParent->SetWorldPosition(position);
}

void WindowsController::EnableShadow(bool enable) {
  // A fade-out still running would switch the shadow off at its end, even under a window opened in
  // the meantime. Since alpha is reset only for an inactive shadow, the new fade carries on from
  // where the old one stopped.
  _shadowTween.Kill();
  if (!_shadow->IsActiveSelf()) {
    if (!enable) return;
    _shadow->alpha = 0;
    _shadow->SetActive(true);
  }
  // A shadow that fades out lets clicks through at once instead of blocking the screen until it is
  // gone.
  _shadow->takesInput = enable;
  _shadowTween = Tween::Fade(*_shadow, enable ? 1 : 0, SHADOW_FADE_DURATION).SetUnscaled();
  if (!enable) _shadowTween.OnComplete([shadow = _shadow] { shadow->SetActive(false); });
}

}  // namespace bw
