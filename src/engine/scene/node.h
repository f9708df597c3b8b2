#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "engine/scene/component.h"

namespace bw {

// Where a node lies in its parent and how it takes part in drawing and input. Y is up.
struct Placement {
  // The centre of the node's rectangle, from the anchor.
  Vec2 position;
  Vec2 scale{1, 1};
  // Degrees, counter-clockwise.
  float rotation = 0;
  Vec2 size;
  // A point of the parent's rectangle, from (-0.5, -0.5) at its bottom left to (0.5, 0.5) at its top right.
  Vec2 anchor;
  // The share of the parent's size that is added to `size`.
  Vec2 stretch;
  // The point that scaling and rotation keep still, measured like `anchor` in the node's own rectangle.
  Vec2 pivot;
  // Multiplies into everything below.
  float alpha = 1;
  // Presses inside the rectangle stop here, whether or not anything handles them.
  bool hitArea = false;
  // When off, presses pass through this node and everything below it.
  bool takesInput = true;
  // Nothing below is drawn or pressed outside the rectangle.
  bool mask = false;
};

// An object of the scene tree: a named rectangle that owns its components and its children. World space is
// the interface's: 1560 x 2773 units are always in view, with the origin in the middle.
class Node : public Tracked, public Placement {
 public:
  explicit Node(std::string name);
  ~Node();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the top of the tree, joined by slashes.
  std::string Path() const;

  Node* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  Node& AddChild(std::string name);
  // Keeps the local values; the node becomes the last child.
  void SetParent(Node& parent);
  // The nearest descendant of that name. "A/B" finds a B anywhere below the nearest A.
  Node* Find(std::string_view path) const;
  bool IsWithin(const Node& ancestor) const;

  // Siblings are drawn by rising order, and in sibling sequence within one order.
  int Order() const { return _order; }
  void SetOrder(int order);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  const std::vector<Node*>& ChildrenInDrawOrder() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  // Active itself and all the way up.
  bool IsActive() const { return _active; }

  // The node stays as it is until the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return _doomed; }
  // Moves the node to the top of the tree, where screen loads leave it alone.
  void KeepAcrossScreens();

  // The rectangle's size with its stretch.
  Vec2 ResolvedSize() const;
  Affine LocalTransform() const;
  // The same for a walk down the tree that knows the parent's size already.
  Affine LocalTransform(Vec2 parentSize) const;
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const;
  void SetScale(float uniform) { scale = {uniform, uniform}; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Runs the new component's created and enabled hooks, but not Bind: it has no template.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
    Awaken(component);
    return static_cast<T&>(component);
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Throws when the node has none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissingComponent();
    return *component;
  }

  // Looks at this node and then, depth first, at everything below, active or not.
  template <class T>
  T* FindComponent() const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (T* match = child->FindComponent<T>()) return match;
    }
    return nullptr;
  }

  // The renderer calls this on every active node before it reads the node's placement.
  void PrepareDraw();

 private:
  friend class Scene;

  Component& Attach(std::unique_ptr<Component> component);
  void Awaken(Component& component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void MarkActive(std::vector<Component*>& changed);
  [[noreturn]] void ThrowMissingComponent() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;
  // Empty when it has to be sorted again.
  mutable std::vector<Node*> _drawOrder;
  int _order = 0;
  bool _activeSelf = true;
  bool _active = false;
  bool _doomed = false;
  bool _keptAcrossScreens = false;
};

}  // namespace bw
