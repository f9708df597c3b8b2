#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace bw {

class Simulation;

// The words after a command's name. Asking for one that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  size_t Count() const { return _words.size(); }
  const std::string& Word(size_t index) const;
  int Int(size_t index) const;
  float Float(size_t index) const;
  // All of them as they were written, spaces included.
  const std::string& Rest() const;
  // What follows the first `count` words, as it was written.
  std::string After(size_t count) const;

 private:
  std::string _text;
  std::vector<std::string> _words;
};

// Steers a simulation by lines of text and answers each in JSON.
class Driver {
 public:
  // Adds what it has to tell to the reply, and throws when it fails.
  using Command = std::function<void(Simulation& game, const Arguments& arguments, Json& reply)>;

  explicit Driver(Simulation& game);

  void Add(std::string name, Command command) { _commands.emplace(std::move(name), std::move(command)); }
  Json Run(std::string_view line);

 private:
  Simulation& _game;
  std::map<std::string, Command, std::less<>> _commands;
};

void AddInputCommands(Driver& driver);
void AddLevelCommands(Driver& driver);
void AddStateCommands(Driver& driver);
void AddStoreCommands(Driver& driver);

}  // namespace bw
