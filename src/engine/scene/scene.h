#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/node.h"

namespace bw {

struct Blueprint;

// The tree of nodes and the life cycle of their components. One screen is loaded at a time; beside it stand
// the nodes that are kept across screens.
class Scene {
 public:
  // What is in view whatever the window's shape.
  static constexpr Vec2 VIEW_SIZE{1560, 2773};

  Scene();
  ~Scene();

  // The top of the tree. Its size is the whole window in world units.
  Node& Stage() const { return *_stage; }
  void FitStage(Vec2 windowPixels);

  // Builds assets/templates/<name>.json under the parent and runs the created and enabled hooks. Throws, and
  // leaves nothing behind, when the template is faulty.
  Node& Instantiate(std::string_view name, Node& parent);

  // Replaces the screen with the template "screens/<name>" at the end of the frame.
  void LoadScreen(std::string name) { _nextScreen = std::move(name); }
  bool IsLoadingScreen() const { return _nextScreen.has_value(); }
  const std::string& ScreenName() const { return _screenName; }

  // Raised after the new screen's created and enabled hooks and before its start hooks.
  Event<> OnScreenLoaded;

  // The engine's frame loop calls these.
  void RunStartHooks();
  void RunUpdates();
  void FinishFrame();
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyEverything();

 private:
  friend class Component;
  friend class Node;

  struct Unbound {
    Component* component;
    const struct ComponentBlueprint* blueprint;
  };

  static std::unique_ptr<Node> Build(const Blueprint& blueprint, std::vector<Unbound>& components);
  void DestroyScreen();
  void DestroyDoomed();
  void DestroyNow(Node& node);
  void SwitchScreen();
  std::vector<Ref<Component>> LiveComponents() const;

  std::unique_ptr<Node> _stage;
  std::string _screenName;
  std::optional<std::string> _nextScreen;
  std::vector<Ref<Component>> _unstarted;
  // Components that stop leave a gap, which the next round of updates closes.
  std::vector<Component*> _updates;
  std::vector<Ref<Node>> _doomed;
};

Node& Instantiate(std::string_view name, Node& parent);

// The same, answering a component of the new node.
template <class T>
T& Instantiate(std::string_view name, Node& parent) {
  return Instantiate(name, parent).RequireComponent<T>();
}

}  // namespace bw
