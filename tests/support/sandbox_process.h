#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "platform/temp_folder.h"

namespace bw {

// The sandbox program, running on free ports for as long as this object lives. Whatever fails throws.
class SandboxProcess {
 public:
  SandboxProcess();
  ~SandboxProcess();

  // Settings that point the game at this sandbox.
  std::string ConfigFile() const { return _folder.Path("sandbox.json"); }
  const Json& Config() const { return _config; }

  Json Control(std::string_view service, std::string_view command,
               const Json& arguments = Json::Object()) const;
  // Fault("server", "delay", Json::Object({{"match", "seasons"}, {"seconds", 2}})). See
  // tools/sandbox/README.md.
  void Fault(std::string_view service, std::string_view kind, Json details = Json::Object()) const;
  // What the service has received, oldest first; with `match`, only where the path or the method contains it.
  std::vector<Json> Records(std::string_view service, std::string_view match = {}) const;

 private:
  TempFolder _folder;
  Json _config;
  pid_t _process = 0;
  int _lifeline = -1;
};

}  // namespace bw
