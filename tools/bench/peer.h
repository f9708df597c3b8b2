#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bw {

// A program that bench starts and steers a line at a time. It prints "ready" once its first frame is drawn,
// then answers each command with one line, and ends at the end of its input.
class Peer {
 public:
  // The first argument is the program's path. Throws when it cannot be started or never gets ready.
  explicit Peer(const std::vector<std::string>& arguments);
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // From just before the program was started until it said it was ready.
  double MillisecondsToReady() const { return _millisecondsToReady; }
  // Throws when the program ends without an answer.
  std::string Ask(const std::string& command);
  double AskNumber(const std::string& command);

 private:
  std::string ReadLine();

  std::string _name;
  pid_t _pid = -1;
  FILE* _commands = nullptr;
  FILE* _answers = nullptr;
  double _millisecondsToReady = 0;
};

// A program that lies beside this one.
std::string ProgramBesideMe(const std::string& name);

// Answers a peer's commands on the standard input and output, after saying "ready".
template <class Answer>
void ServeCommands(Answer answer) {
  std::printf("ready\n");
  std::fflush(stdout);
  char line[256];
  while (std::fgets(line, sizeof line, stdin)) {
    const std::string reply = answer(std::string(line));
    std::printf("%s\n", reply.c_str());
    std::fflush(stdout);
  }
}

}  // namespace bw
