/*
 * Finds files below one folder and keeps what it loads. The constructor walks the art tree and
 * records paths alone; a picture is loaded at the first FindPicture that asks for it. Documents
 * and blueprints are held through unique_ptr in maps from which nothing here erases, so the
 * references handed out hold until this object is destroyed.
 */
#include "engine/resources/resources.h"

#include <stdexcept>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/blueprint.h"
#include "platform/display.h"
#include "platform/files.h"

namespace bw {

Resources::Resources(std::string folder, const ComponentRegistry& registry, Display& display)
    : _folder(std::move(folder)), _registry(registry), _display(display) {
  constexpr std::string_view ENDING = ".svg";
  const std::string art = PathOf("art");
  for (const std::string& file : Files::ListTree(art)) {
    if (!file.ends_with(ENDING)) continue;
    std::string name = Files::NameOf(file);
    name.resize(name.size() - ENDING.size());
    // The key is the bare stem, whatever the subfolder, so two files with one stem collide. The
    // first one listed keeps the name, and the later one is logged and left out.
    if (!_pictures.emplace(name, PictureFile{Files::Join(art, file)}).second) {
      Log::Error(Format("art/{0}: another picture has that name", file));
    }
  }
}

// Defined here because the header merely declares Json and Blueprint, and their unique_ptrs need
// the complete types to delete them.
Resources::~Resources() = default;

std::string Resources::PathOf(std::string_view path) const {
  return Files::Join(_folder, path);
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
  return Files::Read(PathOf(path));
}

const Json& Resources::GetJson(std::string_view path) {
  if (const auto known = _documents.find(path); known != _documents.end()) return *known->second;
  const auto text = ReadText(path);
  // This text stands when ReadText found nothing; otherwise TryParse gets the string to report
  // into. A failure throws before anything is stored, so the next call reads the file again.
  std::string problem = "the file is missing";
  auto json = text ? Json::TryParse(*text, &problem) : std::nullopt;
  if (!json) throw std::runtime_error(Format("{0}: {1}", path, problem));
  return *_documents.emplace(path, std::make_unique<Json>(std::move(*json))).first->second;
}

PicturePtr Resources::FindPicture(std::string_view name) {
  const auto entry = _pictures.find(name);
  if (entry == _pictures.end()) return nullptr;
  PictureFile& file = entry->second;
  // A load that yields null is not remembered, so the next call tries again.
  if (!file.picture) file.picture = _display.LoadPicture(file.path);
  return file.picture;
}

std::vector<std::string> Resources::PictureNames(std::string_view group) const {
  // The closing slash keeps the group "ui" from taking in a folder "ui2" as well.
  const std::string folder = PathOf(Format("art/{0}/", group));
  std::vector<std::string> names;
  for (const auto& [name, file] : _pictures) {
    if (file.path.starts_with(folder)) names.push_back(name);
  }
  return names;
}

void Resources::ReadPicturesOf(const Blueprint& blueprint) {
  for (const ComponentBlueprint& component : blueprint.components) {
    const Json& properties = component.properties;
    if (!properties.IsObject()) continue;
    // The result is dropped, since the call is made for the picture that it leaves in _pictures. A
    // name without a picture passes silently here.
    if (const Json& name = properties["picture"]; name.IsString()) FindPicture(name.AsString());
    if (const Json& names = properties["pictures"]; names.IsArray()) {
      for (const Json& name : names.Items()) {
        if (name.IsString()) FindPicture(name.AsString());
      }
    }
  }
  for (const Blueprint& child : blueprint.children) ReadPicturesOf(child);
}

const Blueprint& Resources::GetBlueprint(std::string_view name) {
  if (const auto known = _blueprints.find(name); known != _blueprints.end()) return *known->second;
  // The entry is made after Load returns, so a blueprint that throws leaves nothing behind in the
  // table.
  auto blueprint = std::make_unique<Blueprint>(Blueprint::Load(name, *this, _registry));
  return *_blueprints.emplace(name, std::move(blueprint)).first->second;
}

}  // namespace bw
