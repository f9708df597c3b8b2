// The static content host: map bundles and wall-post pictures.

#include <map>
#include <memory>

#include "base/cipher.h"
#include "base/text.h"
#include "platform/files.h"
#include "sandbox/service.h"

namespace bw::sandbox {

namespace {

// Any season's bundle, made from the built-in landscape after the one that stands in for it.
Reply MapBundle(size_t seasonNumber) {
  const std::string assets = Files::FindAssetsFolder();
  const Json landscapes = Json::Parse(Files::Read(assets + "/config/map_backgrounds.json").value());
  // The remainder makes the list repeat: with 6 landscapes, season 8 gets the one at index 2.
  const Json& landscape = landscapes[seasonNumber % landscapes.Size()];
  // A missing picture makes value() throw below, so no bundle goes out half filled.
  const auto picture = Files::Read(Format("{0}/art/map/{1}.svg", assets, landscape.GetString("picture")));
  const Json info =
      Json::Object({{"Back", Cipher::ToBase64(picture.value())}, {"LevelCoords", landscape["levels"]}});
  return Reply::Of(Json::Object({{"MapBackInfo", info}}));
}

}  // namespace

void AddContentHost(const Service& service) {
  const auto files = std::make_shared<std::map<std::string, std::string>>();
  // The folder is read once, at the start; later changes on disk are not seen, but the put command
  // can replace an entry.
  if (!service.FilesFolder().empty()) {
    const std::string folder = Files::Join(service.FilesFolder(), "content");
    for (const std::string& path : Files::ListTree(folder)) {
      (*files)[path] = Files::Read(Files::Join(folder, path)).value_or("");
    }
  }

  service.Setting("content.url", service.Url("/"));
  // Group 0 is the path without its slash and group 1 the season's number:
  // "/a/mapbackinfo12.bundle" gives "a/mapbackinfo12.bundle" and "12". The bundle's alternative
  // must come first, as the other one matches its paths too and would leave the number empty.
  service.Route(R"(/(.*mapbackinfo(\d+)\.bundle|.+))", [files](const Request& request) {
    const auto file = files->find(request.groups[0]);
    // A stored file wins, so a test can replace the bundle that would be made for a season.
    if (file != files->end()) return Reply::Bytes(file->second, "application/octet-stream");
    return request.groups[1].empty() ? Reply::Status(404) : MapBundle(std::stoul(request.groups[1]));
  });
  // Binary content comes as base64, anything else as plain text. The path has no leading slash, to
  // match the route's group 0.
  service.Control("put", [files](const Json& arguments) {
    (*files)[arguments.GetString("path")] = arguments.Has("base64")
                                                ? Cipher::FromBase64(arguments.GetString("base64")).value()
                                                : arguments.GetString("text");
    return Json::Object();
  });
}

}  // namespace bw::sandbox
