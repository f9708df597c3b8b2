#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "engine/scene/node.h"

namespace bw {

class Curve;
class Json;

// Hands a component its children and settings while its template is being built. A slot is a Ref to a Node or
// to a component on the named node. Whatever is missing or malformed is an error that names the file.
class Binder {
 public:
  Binder(Node& node, Node& root, const Json& properties, const std::string& file)
      : _node(node), _root(root), _properties(properties), _file(file) {}

  // A descendant, by Node::Find's path.
  template <class T>
  void Child(Ref<T>& slot, std::string_view path) const {
    slot = Require<T>(_node.Find(path), path);
  }

  template <class T>
  void OptionalChild(Ref<T>& slot, std::string_view path) const {
    if (Node* child = _node.Find(path)) slot = Require<T>(child, path);
  }

  // Every descendant of that name, in template order; there must be at least one.
  template <class T>
  void Children(std::vector<Ref<T>>& slots, std::string_view name) const {
    for (Node* child : FindAll(name)) slots.push_back(Require<T>(child, name));
  }

  // A node anywhere in the screen, window or item that is being built.
  template <class T>
  void Anywhere(Ref<T>& slot, std::string_view path) const {
    slot = Require<T>(path == _root.Name() ? &_root : _root.Find(path), path);
  }

  // Another component of the same node.
  template <class T>
  void Own(Ref<T>& slot) const {
    slot = Require<T>(&_node, _node.Name());
  }

  // Each leaves the value as it is when the template does not set the key.
  void Read(bool& value, std::string_view key) const;
  void Read(int& value, std::string_view key) const;
  void Read(float& value, std::string_view key) const;
  void Read(std::string& value, std::string_view key) const;
  // [x, y], or one number for both.
  void Read(Vec2& value, std::string_view key) const;
  // "#rrggbb" or "#rrggbbaa".
  void Read(Color& value, std::string_view key) const;
  // [[time, value], [time, value, tangent], ...].
  void Read(Curve& value, std::string_view key) const;
  void Read(std::vector<std::string>& values, std::string_view key) const;

  // One of the names, which are listed in the order of the enumeration's values from 0.
  template <class Enum>
  void ReadChoice(Enum& value, std::string_view key, std::initializer_list<std::string_view> names) const {
    value = static_cast<Enum>(ChoiceIndex(key, names, static_cast<int>(value)));
  }

  // The component's own object in the template. It stays at this address for as long as the engine runs.
  const Json& Properties() const { return _properties; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  template <class T>
  T* Require(Node* node, std::string_view path) const {
    if (!node) FailOnChild(path, "is missing");
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      T* component = node->GetComponent<T>();
      if (!component) FailOnChild(path, "lacks a component");
      return component;
    }
  }

  std::vector<Node*> FindAll(std::string_view name) const;
  int ChoiceIndex(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const;
  [[noreturn]] void FailOnChild(std::string_view path, std::string_view problem) const;

  Node& _node;
  Node& _root;
  const Json& _properties;
  const std::string& _file;
};

}  // namespace bw
