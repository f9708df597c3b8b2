#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bw {

class Component;

// The components that templates may name.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // Starts out with the engine's own components.
  ComponentRegistry();

  template <class T>
  void Add(std::string_view name) {
    Add(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }

  // Null for an unknown name.
  Factory Find(std::string_view name) const;

 private:
  void Add(std::string_view name, Factory factory);

  std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace bw
