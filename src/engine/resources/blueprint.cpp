/*
 * Builds a tree of node blueprints from template JSON in two passes. Expander first resolves
 * templates, overrides and repeats into one plain tree. Compile then turns each key of that tree
 * into a node field, a component with its factory, or children. Load runs both and puts the file's
 * name in front of their errors. The node keys include no "template", "set", "repeat" or "step",
 * so expansion has to come first.
 */
#include "engine/resources/blueprint.h"

#include <deque>
#include <stdexcept>

#include "base/enum_names.h"
#include "base/text.h"
#include "engine/resources/resources.h"

namespace bw {
namespace {

constexpr int MAX_NESTING = 32;

constexpr EnumEntry<Vec2> RECTANGLE_POINTS[] = {{{0, 0}, "center"},
                                                {{0, 0.5f}, "top"},
                                                {{0, -0.5f}, "bottom"},
                                                {{-0.5f, 0}, "left"},
                                                {{0.5f, 0}, "right"},
                                                {{-0.5f, 0.5f}, "top-left"},
                                                {{0.5f, 0.5f}, "top-right"},
                                                {{-0.5f, -0.5f}, "bottom-left"},
                                                {{0.5f, -0.5f}, "bottom-right"}};

std::string FileOf(std::string_view name) {
  return Format("templates/{0}.json", name);
}

// An upper-case first letter marks a component, whose properties Apply merges instead of
// replacing.
bool NamesComponent(std::string_view key) {
  return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

Vec2 ReadRectanglePoint(const Json& json) {
  if (!json.IsString()) return ReadVec2(json);
  if (const auto point = FindByName<Vec2>(RECTANGLE_POINTS, json.AsString())) return *point;
  throw JsonError("there is no anchor " + json.Dump());
}

// The same search as Node::Find, before there are nodes.
Json& FindDescendant(Json& start, std::string_view path) {
  // Searches level by level, so the nearest match wins, and looks for the rest of the path below
  // that match alone: "a/b" fails if the first "a" has no "b", even when another "a" has one. The
  // start itself is not matched.
  const size_t slash = path.find('/');
  for (std::deque<Json*> queue{&start}; !queue.empty(); queue.pop_front()) {
    Json* children = queue.front()->Find("children");
    if (!children) continue;
    for (Json& child : children->EditItems()) {
      if (child.GetString("name") == path.substr(0, slash)) {
        return slash == std::string_view::npos ? child : FindDescendant(child, path.substr(slash + 1));
      }
      queue.push_back(&child);
    }
  }
  throw JsonError(Format("there is no \"{0}\" to set", path));
}

// Works "template", "set" and "repeat" out, leaving a plain tree.
class Expander {
 public:
  explicit Expander(Resources& resources) : _resources(resources) {}

  Json Expand(const Json& source) {
    // Templates and children both recurse through here, so the limit covers the two together. It
    // also ends a template that names itself, which would otherwise recurse without end.
    if (++_nesting > MAX_NESTING) throw JsonError("it is nested too deeply, or builds on itself");
    Json node = Json::Object();
    // The base is expanded in full before the source's own keys go over it, so in a chain of
    // templates the one nearest to the user has the last word.
    if (source.Has("template")) node = Expand(_resources.GetJson(FileOf(source.GetString("template"))));
    Apply(source, node);
    --_nesting;
    return node;
  }

 private:
  void Apply(const Json& changes, Json& node) {
    for (const auto& [key, value] : changes.Members()) {
      if (key == "template" || key == "set" || key == "repeat" || key == "step") continue;
      if (key == "children") {
        for (const Json& child : value.Items()) AddChild(child, node);
      } else if (value.IsNull()) {
        // A null in an override takes the template's key away.
        node.Remove(key);
      } else if (NamesComponent(key) && node.Has(key)) {
        // Where the template gives a component a picture and a colour, an override with the colour
        // alone keeps the picture.
        node.Edit(key).Merge(value);
      } else {
        node.Set(key, value);
      }
    }
    // Runs last, so that a path can also reach children that the loop above has just added.
    for (const auto& [path, value] : changes["set"].Members()) Apply(value, FindDescendant(node, path));
  }

  void AddChild(const Json& source, Json& parent) {
    // Expanded once and then copied: position [10, 0] with step [5, 0] and repeat 3 puts copies at
    // x 10, 15 and 20, and repeat 0 adds none. The copies share one name, so a "set" path finds
    // the first of them.
    Json child = Expand(source);
    const Vec2 first = child.Has("position") ? ReadVec2(child["position"]) : Vec2{};
    const Vec2 step = source.Has("step") ? ReadVec2(source["step"]) : Vec2{};
    for (int i = 0; i < source.GetInt("repeat", 1); ++i) {
      const Vec2 position = first + step * static_cast<float>(i);
      parent.Edit("children").Add(child.Set("position", Json::Array({position.x, position.y})));
    }
  }

  Resources& _resources;
  int _nesting = 0;
};

using KeyReader = void (*)(const Json&, Blueprint&);

constexpr EnumEntry<KeyReader> NODE_KEYS[] = {
    {[](const Json& json, Blueprint& node) { node.name = json.AsString(); }, "name"},
    {[](const Json& json, Blueprint& node) { node.order = json.AsInt(); }, "order"},
    {[](const Json& json, Blueprint& node) { node.active = json.AsBool(); }, "active"},
    {[](const Json& json, Blueprint& node) { node.placement.position = ReadVec2(json); }, "position"},
    {[](const Json& json, Blueprint& node) { node.placement.scale = ReadVec2(json); }, "scale"},
    {[](const Json& json, Blueprint& node) { node.placement.rotation = json.AsFloat(); }, "rotation"},
    {[](const Json& json, Blueprint& node) { node.placement.size = ReadVec2(json); }, "size"},
    {[](const Json& json, Blueprint& node) { node.placement.anchor = ReadRectanglePoint(json); }, "anchor"},
    {[](const Json& json, Blueprint& node) { node.placement.stretch = ReadVec2(json); }, "stretch"},
    {[](const Json& json, Blueprint& node) { node.placement.pivot = ReadRectanglePoint(json); }, "pivot"},
    {[](const Json& json, Blueprint& node) { node.placement.alpha = json.AsFloat(); }, "alpha"},
    {[](const Json& json, Blueprint& node) { node.placement.hitArea = json.AsBool(); }, "hitArea"},
    {[](const Json& json, Blueprint& node) { node.placement.takesInput = json.AsBool(); }, "takesInput"},
    {[](const Json& json, Blueprint& node) { node.placement.mask = json.AsBool(); }, "mask"},
};

// A node key wins over a component of the same name, and a key that is neither throws, so a
// misspelling shows at loading. The properties of components are stored here without being
// checked.
Blueprint Compile(const Json& json, const ComponentRegistry& registry) {
  Blueprint node;
  for (const auto& [key, value] : json.Members()) {
    if (key == "children") {
      for (const Json& child : value.Items()) node.children.push_back(Compile(child, registry));
    } else if (const auto read = FindByName<KeyReader>(NODE_KEYS, key)) {
      (*read)(value, node);
    } else if (const auto create = registry.Find(key)) {
      node.components.push_back({create, value});
    } else {
      throw JsonError(
          Format("\"{0}\" has the unknown key or component \"{1}\"", json.GetString("name"), key));
    }
  }
  return node;
}

}  // namespace

Blueprint Blueprint::Load(std::string_view name, Resources& resources, const ComponentRegistry& registry) {
  const std::string file = FileOf(name);
  const Json& source = resources.GetJson(file);
  try {
    Blueprint root = Compile(Expander(resources).Expand(source), registry);
    root.file = file;
    return root;
  } catch (const std::runtime_error& error) {
    // Names the template that was asked for, even when the fault lies in one that it builds on.
    throw std::runtime_error(Format("{0}: {1}", file, error.what()));
  }
}

Vec2 ReadVec2(const Json& json) {
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
  if (json.Items().size() != 2) throw JsonError(json.Dump() + " is not [x, y]");
  return {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
}

Color ReadColor(const Json& json) {
  if (const auto color = Color::Parse(json.AsString())) return *color;
  throw JsonError(json.Dump() + " is not a colour");
}

}  // namespace bw
