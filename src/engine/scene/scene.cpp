#include "engine/scene/scene.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/log.h"
#include "engine/resources/blueprint.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {
namespace {

void CollectComponents(const Node& node, std::vector<Ref<Component>>& components) {
  for (const auto& component : node.Components()) components.emplace_back(component.get());
  for (const auto& child : node.Children()) CollectComponents(*child, components);
}

// The old screen's objects leave holes all over the heap, which the allocator would keep for ever; the new
// screen is loading in any case, and this is the moment to hand them back.
void ReleaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void ExpireBranch(Node& node) {
  node.ExpireReferences();
  for (const auto& component : node.Components()) component->ExpireReferences();
  for (const auto& child : node.Children()) ExpireBranch(*child);
}

}  // namespace

Scene::Scene() : _stage(std::make_unique<Node>("Stage")) {
  _stage->_active = true;
  _stage->size = VIEW_SIZE;
}

Scene::~Scene() = default;

void Scene::FitStage(Vec2 windowPixels) {
  if (windowPixels.x <= 0 || windowPixels.y <= 0) return;
  _stage->size = windowPixels * std::max(VIEW_SIZE.x / windowPixels.x, VIEW_SIZE.y / windowPixels.y);
}

Node& Scene::Instantiate(std::string_view name, Node& parent) {
  const Blueprint& blueprint = GetResources().GetBlueprint(name);
  std::vector<Unbound> components;
  std::unique_ptr<Node> built = Build(blueprint, components);

  // Children first, so that an owner finds its parts ready.
  for (auto entry = components.rbegin(); entry != components.rend(); ++entry) {
    Binder binder(entry->component->GetNode(), *built, entry->blueprint->properties, blueprint.file);
    try {
      entry->component->Bind(binder);
    } catch (const JsonError& error) {
      binder.Fail(error.what());
    }
  }

  Node& root = parent.Adopt(std::move(built));
  root.RefreshActive();
  for (const Unbound& entry : components) Log::Guard([&] { entry.component->OnCreate(); });
  for (const Unbound& entry : components) entry.component->_created = true;
  for (const Unbound& entry : components) entry.component->RefreshLive();
  return root;
}

std::unique_ptr<Node> Scene::Build(const Blueprint& blueprint, std::vector<Unbound>& components) {
  auto node = std::make_unique<Node>(blueprint.name);
  static_cast<Placement&>(*node) = blueprint.placement;
  node->_order = blueprint.order;
  node->_activeSelf = blueprint.active;
  for (const ComponentBlueprint& component : blueprint.components) {
    components.push_back({&node->Attach(component.create()), &component});
  }
  for (const Blueprint& child : blueprint.children) node->Adopt(Build(child, components));
  return node;
}

void Scene::RunStartHooks() {
  // A start hook may bring more components to life.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (!component || !component->_live || component->_started) continue;
    component->_started = true;
    component->RefreshUpdateSlot();
    Log::Guard([&] { component->OnStart(); });
  }
  _unstarted.clear();
}

void Scene::RunUpdates() {
  size_t kept = 0;
  for (Component* component : _updates) {
    if (!component) continue;
    component->_updateSlot = static_cast<int>(kept);
    _updates[kept++] = component;
  }
  _updates.resize(kept);

  // Components that join during this round wait for the next.
  for (size_t i = 0; i < kept; ++i) {
    if (Component* component = _updates[i]) Log::Guard([component] { component->OnUpdate(); });
  }
}

void Scene::FinishFrame() {
  DestroyDoomed();
  if (_nextScreen) SwitchScreen();
  // Nothing is drawn before it has started.
  RunStartHooks();
  DestroyDoomed();
}

void Scene::NotifyPause(bool paused) {
  for (const auto& component : LiveComponents()) Log::Guard([&] { component->OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
  for (const auto& component : LiveComponents()) Log::Guard([&] { component->OnApplicationQuit(); });
}

// The screen goes first, since its hooks still call on the nodes that outlive screens.
void Scene::DestroyEverything() {
  DestroyScreen();
  _stage->DestroyChildren();
  DestroyDoomed();
}

void Scene::DestroyScreen() {
  for (const auto& root : _stage->Children()) {
    if (!root->_keptAcrossScreens) root->Destroy();
  }
  DestroyDoomed();
}

void Scene::DestroyDoomed() {
  for (size_t i = 0; i < _doomed.size(); ++i) {
    if (Node* node = _doomed[i].Get()) DestroyNow(*node);
  }
  _doomed.clear();
}

void Scene::DestroyNow(Node& node) {
  node.SetActive(false);
  // Out of the tree, no hook can bring the branch back to life.
  const std::unique_ptr<Node> branch = node.Detach();
  node.RefreshActive();
  std::vector<Ref<Component>> components;
  CollectComponents(node, components);
  for (const auto& component : components) Log::Guard([&] { component->OnDestroy(); });
  ExpireBranch(node);
}

void Scene::SwitchScreen() {
  const std::string name = *std::exchange(_nextScreen, std::nullopt);
  const std::string file = "screens/" + name;
  Log::Guard([&] {
    // A screen that cannot be read leaves the old one standing.
    GetResources().GetBlueprint(file);
    DestroyScreen();
    ReleaseFreedMemory();
    _screenName = name;
    Instantiate(file, *_stage);
    OnScreenLoaded.Raise();
  });
}

std::vector<Ref<Component>> Scene::LiveComponents() const {
  std::vector<Ref<Component>> components;
  CollectComponents(*_stage, components);
  std::erase_if(components, [](const Ref<Component>& component) { return !component->IsLive(); });
  return components;
}

Node& Instantiate(std::string_view name, Node& parent) {
  return GetScene().Instantiate(name, parent);
}

}  // namespace bw
