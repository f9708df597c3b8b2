#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/windows/base_window.h"
#include "ui/windows/window_type.h"

namespace bw {

// Opens and stacks the modal windows over a shadow. Only the top window is active; those below come back one
// by one as the upper ones close.
//
//   WindowsController::GetInstance().ShowWindow<InfoWindow>(WindowType::Info)->Init(header, message);
class WindowsController : public Component {
 public:
  static constexpr float SHADOW_FADE_DURATION = 0.2f;

  static WindowsController& GetInstance() { return *_instance; }
  static bool HasInstance() { return _instance != nullptr; }

  // Never null. Throws, and changes nothing, when the kind has no template.
  BaseWindow* ShowWindow(WindowType type);
  // Null when the window is no T; it is open all the same.
  template <class T>
  T* ShowWindow(WindowType type) {
    return dynamic_cast<T*>(ShowWindow(type));
  }

  // Reads and compiles the kind's template ahead of need, so that the frame that opens the window does not.
  void PrepareWindow(WindowType type) const;

  // Anywhere in the stack. A window leaves the stack when its closing begins.
  bool IsWindowTypeActive(WindowType type) const;
  int WindowsCount() const { return static_cast<int>(_activeWindows.size()); }
  // Bottom first.
  std::vector<WindowType> OpenWindowTypes() const;
  std::vector<const BaseWindow*> OpenWindows() const;
  // Null when none is open.
  BaseWindow* TopWindow() const;
  // A window or the shadow is on its way in or out.
  bool IsAnimating() const;
  // Calls back as soon as no window of the kind is open, which may be at once.
  void WaitWindow(WindowType type, Action callback);

  void SetWindowPoint(Vec2 position);
  void EnableShadow(bool enable);
  // The kind's template, such as "windows/info".
  std::string GetWindowPath(WindowType type) const;

  void OnWindowClose(const BaseWindow& window);
  // Destroys the open windows without a sound or a callback.
  void OnSceneChanged();

 private:
  struct WindowInfo {
    WindowType Type;
    std::string Path;
  };
  struct OpenWindow {
    WindowType type;
    Ref<BaseWindow> window;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override { _instance = this; }
  Routine CallWhenClosed(WindowType type, Action callback);

  static inline Ref<WindowsController> _instance;

  std::vector<WindowInfo> _windowsInfo;
  std::vector<OpenWindow> _activeWindows;
  Ref<Node> _shadow;
  Ref<Node> _windowsParent;
  Tween _shadowTween;
  std::string _windowOpenClip;
  std::string _windowCloseClip;
};

}  // namespace bw
