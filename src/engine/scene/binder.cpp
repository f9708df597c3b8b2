/*
 * Turns template settings and node names into typed values for a component that is being built.
 * The Read overloads look up one key each, while FindAll and ChoiceIndex serve the templates in
 * the header. Problems found here end in Fail, which puts the file and node in front and throws,
 * so that code after it can count on a valid result.
 */
#include "engine/scene/binder.h"

#include <algorithm>
#include <stdexcept>

#include "base/json.h"
#include "base/text.h"
#include "engine/resources/blueprint.h"
#include "engine/tween/curve.h"

namespace bw {
namespace {

void Collect(const Node& node, std::string_view name, std::vector<Node*>& found) {
  for (const auto& child : node.Children()) {
    if (child->Name() == name) found.push_back(child.get());
    // Searches below a match as well, so nested nodes of the same name are all found. A parent
    // comes before its descendants, and the starting node itself is not tested.
    Collect(*child, name, found);
  }
}

}  // namespace

void Binder::Read(bool& value, std::string_view key) const {
  if (const Json* json = _properties.Find(key)) value = json->AsBool();
}

void Binder::Read(int& value, std::string_view key) const {
  if (const Json* json = _properties.Find(key)) value = json->AsInt();
}

void Binder::Read(float& value, std::string_view key) const {
  if (const Json* json = _properties.Find(key)) value = json->AsFloat();
}

void Binder::Read(std::string& value, std::string_view key) const {
  if (const Json* json = _properties.Find(key)) value = json->AsString();
}

void Binder::Read(Vec2& value, std::string_view key) const {
  if (const Json* json = _properties.Find(key)) value = ReadVec2(*json);
}

void Binder::Read(Color& value, std::string_view key) const {
  if (const Json* json = _properties.Find(key)) value = ReadColor(*json);
}

void Binder::Read(Curve& value, std::string_view key) const {
  if (!_properties.Has(key)) return;
  std::vector<Curve::Key> keys;
  for (const Json& row : _properties.GetArray(key)) {
    // The index is spelled size_t{0} because a bare 0 is also a null pointer constant and could be
    // taken for a text key.
    keys.push_back({row[size_t{0}].AsFloat(), row[1].AsFloat(), row[2].AsFloat()});
  }
  // Replaces the whole curve; keys of the default are not merged with those of the template.
  value = Curve(std::move(keys));
}

void Binder::Read(std::vector<std::string>& values, std::string_view key) const {
  // Replaces the list and does not append to it.
  if (_properties.Has(key)) values = _properties.GetStrings(key);
}

void Binder::Fail(std::string_view problem) const {
  // A complaint reads like: menu.json: "Panel": the node "Title" is missing.
  throw std::runtime_error(Format("{0}: \"{1}\": {2}", _file, _node.Name(), problem));
}

std::vector<Node*> Binder::FindAll(std::string_view name) const {
  std::vector<Node*> found;
  Collect(_node, name, found);
  if (found.empty()) FailOnChild(name, "is missing");
  return found;
}

int Binder::ChoiceIndex(std::string_view key, std::initializer_list<std::string_view> names,
                        int fallback) const {
  const Json* json = _properties.Find(key);
  // ReadChoice passes the present value as the fallback, so an absent key leaves the enumeration
  // unchanged.
  if (!json) return fallback;
  const auto* match = std::ranges::find(names, json->AsString());
  if (match == names.end()) Fail(Format("{0} is no value for \"{1}\"", json->Dump(), key));
  // The position in the list is the enumeration's value: with the names left, center, right,
  // "center" gives 1. A list in another order than the enumeration would silently pick wrong
  // values.
  return static_cast<int>(match - names.begin());
}

void Binder::FailOnChild(std::string_view path, std::string_view problem) const {
  Fail(Format("the node \"{0}\" {1}", path, problem));
}

}  // namespace bw
