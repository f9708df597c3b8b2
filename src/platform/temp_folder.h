#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace bw {

// A new empty folder that is removed with its contents when this object ends.
class TempFolder {
 public:
  TempFolder() {
    const char* root = std::getenv("TMPDIR");
    _path = Files::Join(root ? root : "/tmp", "bramblewick-XXXXXX");
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
  }
  ~TempFolder() { Files::Remove(_path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string Path(std::string_view name) const { return Files::Join(_path, name); }

 private:
  std::string _path;
};

}  // namespace bw
