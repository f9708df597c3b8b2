#pragma once

#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"

namespace bw {

// Keeps idle copies of the template "object" below its own node, "defaultCount" of them made in advance.
template <class T>
class ScreenObjectsPool : public Component {
 public:
  void Init() {
    while (_made < _defaultCount) CreateObject();
  }

  T& GetObject() {
    if (_unusedObjects.empty()) CreateObject();
    T& object = *_unusedObjects.back();
    _unusedObjects.pop_back();
    object.SetActive(true);
    return object;
  }

  void ReleaseObject(T& object) {
    _unusedObjects.push_back(&object);
    object.SetActive(false);
  }

 private:
  void Bind(Binder& bind) override {
    bind.Read(_template, "object");
    bind.Read(_defaultCount, "defaultCount");
  }

  void CreateObject() {
    ReleaseObject(Instantiate<T>(_template, GetNode()));
    ++_made;
  }

  std::string _template;
  int _defaultCount = 0;
  int _made = 0;
  std::vector<Ref<T>> _unusedObjects;
};

}  // namespace bw
