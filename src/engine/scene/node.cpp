/*
 * Implements the node tree: ownership, lookup, activity, draw order and transforms. A parent owns
 * its children through unique_ptr, and a move starts with Detach, which hands that ownership over.
 * Activity changes run through RefreshActive, which marks the branch first and tells the
 * components afterwards. Transforms are computed on demand by walking up the parents, so a changed
 * position or size needs no refresh.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace bw {
namespace {

// Breadth first, so the match closest to the start wins: a direct child is preferred to a
// grandchild of the same name. The start itself is not tested.
Node* FindNearest(const Node& start, std::string_view name) {
  std::vector<const Node*> queue;
  const Node* node = &start;
  for (size_t next = 0;; node = queue[next++]) {
    for (const auto& child : node->Children()) {
      if (child->Name() == name) return child.get();
    }
    for (const auto& child : node->Children()) {
      if (!child->Children().empty()) queue.push_back(child.get());
    }
    // Tested before the loop takes queue[next++], which therefore stays within the queue.
    if (next == queue.size()) return nullptr;
  }
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
  // Leaves out the topmost node: Title in Menu below the root gives "Menu/Title". The root alone
  // gives its own name.
  return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name) {
  Node& child = Adopt(std::make_unique<Node>(std::move(name)));
  // A new node has no components to notify, so the state is copied without RefreshActive.
  child._active = _active;
  return child;
}

void Node::SetParent(Node& parent) {
  // Must come before Detach. A branch put below itself would own itself and be cut off from the
  // tree. The node itself counts as within.
  if (parent.IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " below itself");
  // The node becomes the last child. Its position and anchor stay as they are, so it can shift on
  // the screen.
  parent.Adopt(Detach());
  RefreshActive();
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* first = FindNearest(*this, path.substr(0, slash));
  // Does not go back: for "a/b" the nearest "a" is taken, and if it has no "b" below it the result
  // is null, even if another "a" has one.
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetOrder(int order) {
  // An emptied _drawOrder is rebuilt at the next ChildrenInDrawOrder.
  if (std::exchange(_order, order) != order && _parent) _parent->_drawOrder.clear();
}

int Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *_parent;
  std::unique_ptr<Node> self = Detach();
  // Detach has cleared the parent. It is the same one again, so activity needs no refresh.
  _parent = &parent;
  // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C.
  index = std::clamp(index, 0, static_cast<int>(parent._children.size()));
  parent._children.insert(parent._children.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

const std::vector<Node*>& Node::ChildrenInDrawOrder() const {
  // Equal sizes mean that the cache is filled. This holds because whatever adds, removes or
  // reorders children clears it; the loop below appends and needs it empty.
  if (_drawOrder.size() == _children.size()) return _drawOrder;
  for (const auto& child : _children) _drawOrder.push_back(child.get());
  if (!std::ranges::is_sorted(_drawOrder, {}, &Node::_order))
    std::ranges::stable_sort(_drawOrder, {}, &Node::_order);
  return _drawOrder;
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void Node::Destroy() {
  // Just queues the node, once, in the scene. The tree keeps its shape for now, so DestroyChildren
  // can loop over _children.
  if (!std::exchange(_doomed, true)) GetScene()._doomed.emplace_back(this);
}

void Node::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void Node::KeepAcrossScreens() {
  _keptAcrossScreens = true;
  if (_parent != &GetScene().Stage()) SetParent(GetScene().Stage());
}

Vec2 Node::ResolvedSize() const {
  // Stretch is a share of the parent's size and size is added to it: size (-20, 0) with stretch
  // (1, 1) in a parent of 200 by 100 gives 180 by 100.
  return stretch == Vec2{} || !_parent ? size : size + stretch * _parent->ResolvedSize();
}

Affine Node::LocalTransform() const {
  return LocalTransform(_parent ? _parent->ResolvedSize() : Vec2{});
}

Affine Node::LocalTransform(Vec2 parentSize) const {
  const Vec2 right = rotation == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(rotation);
  Affine transform{right * scale.x, Vec2{-right.y, right.x} * scale.y, position + anchor * parentSize};
  const Vec2 still = pivot * (size + stretch * parentSize);
  // Shifts the origin so that the pivot point stays put under rotation and scale. With size (100,
  // 50), pivot 0.5 and scale 2, still is (50, 25) and becomes (100, 50), so the origin moves by
  // (-50, -25).
  transform.origin += still - transform.ApplyToDirection(still);
  return transform;
}

Affine Node::WorldTransform() const {
  return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
  // The node's own rotation, scale and pivot play no part here. SetWorldPosition undoes exactly
  // this sum.
  return _parent ? _parent->ToWorld(position + anchor * _parent->ResolvedSize()) : position;
}

void Node::SetWorldPosition(Vec2 world) {
  position = _parent ? _parent->ToLocal(world) - anchor * _parent->ResolvedSize() : world;
}

Vec2 Node::ToLocal(Vec2 world) const {
  const auto inverse = WorldTransform().Inverse();
  // A transform without an inverse, as with a scale of 0, yields the zero vector.
  return inverse ? inverse->Apply(world) : Vec2{};
}

void Node::PrepareDraw() {
  // Goes by index, since an Attach during a hook may reallocate _components.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component.IsLive()) Log::Guard([&] { component.OnPrepareDraw(); });
  }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  return *_components.emplace_back(std::move(component));
}

void Node::Awaken(Component& component) {
  Log::Guard([&] { component.OnCreate(); });
  // Set after OnCreate, because RefreshLive keeps a component dormant until then. Switching it
  // within OnCreate thus cannot bring OnEnable forward.
  component._created = true;
  component.RefreshLive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  _drawOrder.clear();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto slot = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  _parent->_children.erase(slot);
  _parent->_drawOrder.clear();
  _parent = nullptr;
  return self;
}

// The whole branch changes before any hook runs, since a hook may rearrange it.
void Node::RefreshActive() {
  std::vector<Component*> changed;
  MarkActive(changed);
  // Routines of the whole branch stop before the first OnDisable runs.
  if (!_active) {
    for (Component* component : changed) component->StopAllRoutines();
  }
  // RefreshLive looks at the state anew, so if an earlier hook has reversed the change, the
  // remaining components see none.
  for (Component* component : changed) component->RefreshLive();
}

void Node::MarkActive(std::vector<Component*>& changed) {
  const bool active = _activeSelf && _parent && _parent->_active;
  // A node whose state stays the same ends the descent, as its children depend on it: a child
  // switched off itself stays off when its parent comes back.
  if (std::exchange(_active, active) == active) return;
  for (const auto& component : _components) changed.push_back(component.get());
  for (const auto& child : _children) child->MarkActive(changed);
}

void Node::ThrowMissingComponent() const {
  throw std::logic_error("The node " + Path() + " lacks a component that it needs");
}

}  // namespace bw
