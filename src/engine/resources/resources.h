#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace bw {

struct Blueprint;
class ComponentRegistry;
class Display;
class Json;

// The content under the assets folder. Paths are relative to it: "config/windows.json".
class Resources {
 public:
  Resources(std::string folder, const ComponentRegistry& registry, Display& display);
  ~Resources();

  std::string PathOf(std::string_view path) const;
  // None when there is no such file.
  std::optional<std::string> ReadText(std::string_view path) const;
  // Parsed once and kept. Throws, naming the file, when it is missing or malformed.
  const Json& GetJson(std::string_view path);

  // By file stem, from any folder below art/. Null when there is none.
  PicturePtr FindPicture(std::string_view name);
  // The pictures below art/<group>/, in alphabetical order.
  std::vector<std::string> PictureNames(std::string_view group) const;

  // The template templates/<name>.json with everything that it builds on merged in.
  const Blueprint& GetBlueprint(std::string_view name);
  // Loads the pictures that the template's components name, so that building it later finds them ready.
  void ReadPicturesOf(const Blueprint& blueprint);

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  struct PictureFile {
    std::string path;
    PicturePtr picture;
  };

  std::string _folder;
  const ComponentRegistry& _registry;
  Display& _display;
  Table<std::unique_ptr<Json>> _documents;
  Table<PictureFile> _pictures;
  Table<std::unique_ptr<Blueprint>> _blueprints;
};

}  // namespace bw
