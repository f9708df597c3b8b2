/*
 * Gives engine tests a component that logs its hooks and a fixture that runs an empty stage.
 * Probes made by AddProbe write to the fixture's one list, so calls from several probes appear in
 * the order they happened.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "support/game_test.h"

namespace bw {

// Notes down every hook that the engine calls on it.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& calls) : _calls(calls) {}

  using Component::Listen;

  // Optional; runs within each update, after the update is noted.
  Action update;

 private:
  void OnCreate() override { _calls.emplace_back("create"); }
  void OnEnable() override { _calls.emplace_back("enable"); }
  void OnStart() override { _calls.emplace_back("start"); }
  void OnDisable() override { _calls.emplace_back("disable"); }
  void OnDestroy() override { _calls.emplace_back("destroy"); }
  void OnUpdate() override {
    _calls.emplace_back("update");
    if (update) update();
  }

  // Held by reference, so the list must outlive the probe.
  std::vector<std::string>& _calls;
};

// An empty stage at ten frames a second.
class EngineTest : public GameTest {
 protected:
  EngineTest() {
    options.fps = 10;
    StartEngine();
  }
  // Quits here, while calls still exists: by the base's destructor it would be gone, and probes
  // may still note their end.
  ~EngineTest() override { QuitGame(); }

  Node& AddNode(std::string name = "Node") { return GetScene().Stage().AddChild(std::move(name)); }
  Probe& AddProbe() { return AddNode().AddComponent<Probe>(calls); }

  std::vector<std::string> calls;
};

}  // namespace bw
