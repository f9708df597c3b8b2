/*
 * Starts a child program with its standard input and output tied to two pipes, then talks to it a
 * line at a time. The constructor blocks until the child's first line arrives and keeps how long
 * that took. After that each command is written, flushed and followed by reading one line, so
 * commands and answers stay in step. Destruction ends the child by closing its input, then
 * collects it.
 */
#include "bench/peer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace bw {

Peer::Peer(const std::vector<std::string>& arguments) : _name(arguments.at(0)) {
  int toPeer[2];
  int fromPeer[2];
  if (pipe(toPeer) != 0 || pipe(fromPeer) != 0) throw std::runtime_error("Cannot make pipes for " + _name);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toPeer[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromPeer[1], STDOUT_FILENO);
  // The actions run in the order they were added, so the ends are closed only after both copies
  // are made. A child that kept toPeer[1] would hold its own input open and never see it end.
  for (const int end : {toPeer[0], toPeer[1], fromPeer[0], fromPeer[1]}) {
    posix_spawn_file_actions_addclose(&actions, end);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const int status = posix_spawn(&_pid, _name.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(toPeer[0]);
  // While this process held the child's writing end, a child that died would leave ReadLine
  // waiting forever instead of reaching the end of the file.
  close(fromPeer[1]);
  _commands = fdopen(toPeer[1], "w");
  _answers = fdopen(fromPeer[0], "r");
  if (status != 0) {
    _pid = -1;
    throw std::runtime_error("Cannot start " + _name);
  }
  if (const std::string line = ReadLine(); line != "ready") {
    throw std::runtime_error(_name + " did not get ready: " + line);
  }
  _millisecondsToReady =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Peer::~Peer() {
  // This must come before waitpid: the child leaves its loop when its input ends, and waiting
  // first would hang both.
  if (_commands) std::fclose(_commands);
  if (_answers) std::fclose(_answers);
  if (_pid > 0) waitpid(_pid, nullptr, 0);
}

std::string Peer::Ask(const std::string& command) {
  std::fprintf(_commands, "%s\n", command.c_str());
  std::fflush(_commands);
  const std::string answer = ReadLine();
  // ReadLine gives an empty string at the end of the file and for a blank line alike, so a blank
  // line counts as no answer too.
  if (answer.empty()) throw std::runtime_error(_name + " gave no answer to " + command);
  return answer;
}

double Peer::AskNumber(const std::string& command) {
  const std::string answer = Ask(command);
  try {
    return std::stod(answer);
  } catch (const std::exception&) {
    throw std::runtime_error(_name + " answered " + command + " with " + answer);
  }
}

std::string Peer::ReadLine() {
  std::string line;
  for (int c = std::fgetc(_answers); c != EOF && c != '\n'; c = std::fgetc(_answers)) {
    line.push_back(static_cast<char>(c));
  }
  return line;
}

std::string ProgramBesideMe(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace bw
