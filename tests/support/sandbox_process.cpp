/*
 * Starts the sandbox program as a child process, talks to its services over HTTP and ends it with
 * the object. A socket pair serves as the child's input and output: the first byte from it says
 * that it is ready, and closing our end tells it to stop. The constructor waits for that byte
 * before it reads the settings file that the child writes.
 */
#include "support/sandbox_process.h"

#include <httplib.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"

namespace bw {

SandboxProcess::SandboxProcess() {
  // The sandbox ends when this line is cut, so not even a crashed test leaves one behind.
  int line[2];
  // Close-on-exec keeps the child from inheriting our end of the line, which would stay open there
  // and hide the hang-up. The copies made by dup2 below lose the flag and survive.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, line) != 0)
    throw std::runtime_error("Out of sockets");
  _lifeline = line[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, line[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, line[1], STDOUT_FILENO);
  const std::string config = ConfigFile();
  const char* arguments[] = {BW_SANDBOX_PROGRAM, "--end-with-input", "--write-config", config.c_str(),
                             nullptr};
  const int error =
      posix_spawn(&_process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of the child's end closed, a child that dies early makes the read below return 0
  // instead of blocking forever.
  close(line[1]);

  // It speaks once it listens.
  char greeting = 0;
  if (error != 0 || read(_lifeline, &greeting, 1) != 1) {
    close(_lifeline);
    throw std::runtime_error("Cannot start " BW_SANDBOX_PROGRAM);
  }
  _config = Json::Parse(Files::Read(config).value_or(""));
}

SandboxProcess::~SandboxProcess() {
  // The line must be cut before the wait, for the child runs until its input ends.
  close(_lifeline);
  waitpid(_process, nullptr, 0);
}

Json SandboxProcess::Control(std::string_view service, std::string_view command,
                             const Json& arguments) const {
  const std::string url = _config["sandbox"].GetString("control");
  // The part before the last slash addresses the server, and the rest, slash included, starts the
  // path of the request.
  const size_t path = url.rfind('/');
  const auto reply = httplib::Client(url.substr(0, path))
                         .Post(Format("{0}/{1}/{2}", url.substr(path), service, command), arguments.Dump(),
                               "application/json");
  if (!reply || reply->status != 200) {
    throw std::runtime_error(
        Format("The sandbox refused {0}/{1}: {2}", service, command, reply ? reply->body : ""));
  }
  return Json::Parse(reply->body);
}

void SandboxProcess::Fault(std::string_view service, std::string_view kind, Json details) const {
  Control(service, "fault", details.Set("kind", kind));
}

std::vector<Json> SandboxProcess::Records(std::string_view service, std::string_view match) const {
  std::vector<Json> records = Control(service, "records").Items();
  // A record without a path is matched by its method instead.
  std::erase_if(records, [&](const Json& record) {
    return !Contains(record.GetString(record.Has("path") ? "path" : "method"), match);
  });
  return records;
}

}  // namespace bw
