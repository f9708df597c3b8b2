// The static content host: map bundles and wall-post pictures.

#include <map>
#include <memory>

#include "base/cipher.h"
#include "platform/files.h"
#include "sandbox/service.h"

namespace bw::sandbox {

void AddContentHost(const Service& service) {
  const auto files = std::make_shared<std::map<std::string, std::string>>();
  if (!service.FilesFolder().empty()) {
    const std::string folder = Files::Join(service.FilesFolder(), "content");
    for (const std::string& path : Files::ListTree(folder)) {
      (*files)[path] = Files::Read(Files::Join(folder, path)).value_or("");
    }
  }

  service.Setting("content.url", service.Url("/"));
  service.Route("/(.+)", [files](const Request& request) {
    const auto file = files->find(request.groups[0]);
    return file == files->end() ? Reply::Status(404) : Reply::Bytes(file->second, "application/octet-stream");
  });
  service.Control("put", [files](const Json& arguments) {
    (*files)[arguments.GetString("path")] = arguments.Has("base64")
                                                ? Cipher::FromBase64(arguments.GetString("base64")).value()
                                                : arguments.GetString("text");
    return Json::Object();
  });
}

}  // namespace bw::sandbox
