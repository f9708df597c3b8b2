/*
 * Turns one line of text into a call of a registered command and its outcome into one JSON object.
 * The constructor fills the command table through the four Add functions; Run then cuts the name
 * off the line, wraps the remainder in Arguments and lets the command add to the reply. Whatever a
 * command or an argument getter throws as a standard exception becomes a reply with "ok" false, so
 * a bad line doesn't end the session.
 */
#include "drive/driver.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace bw {

Arguments::Arguments(std::string_view text) : _text(Trim(text)), _words(SplitNonEmpty(text, ' ')) {}

const std::string& Arguments::Word(size_t index) const {
  if (index >= _words.size()) throw std::runtime_error("An argument is missing");
  return _words[index];
}

int Arguments::Int(size_t index) const {
  if (const auto number = ParseInt(Word(index))) return *number;
  throw std::runtime_error(Word(index) + " is not a whole number");
}

float Arguments::Float(size_t index) const {
  if (const auto number = ParseFloat(Word(index))) return *number;
  throw std::runtime_error(Word(index) + " is not a number");
}

const std::string& Arguments::Rest() const {
  if (_words.empty()) throw std::runtime_error("An argument is missing");
  return _text;
}

// Steps over whole words instead of joining them again, so spacing inside the remainder survives.
// With the text "gold  [1, 2]" and a count of 1, start goes to 0, then to 4 at the first space,
// and the trimmed remainder is "[1, 2]".
std::string Arguments::After(size_t count) const {
  size_t start = 0;
  for (size_t word = 0; word < count; ++word) {
    start = _text.find_first_not_of(' ', start);
    start = _text.find(' ', start);
    if (start == std::string::npos) throw std::runtime_error("An argument is missing");
  }
  const std::string rest = Trim(std::string_view(_text).substr(start));
  if (rest.empty()) throw std::runtime_error("An argument is missing");
  return rest;
}

Driver::Driver(Simulation& game) : _game(game) {
  AddInputCommands(*this);
  AddLevelCommands(*this);
  AddStateCommands(*this);
  AddStoreCommands(*this);
}

Json Driver::Run(std::string_view line) {
  const std::string text = Trim(line);
  // A line with no space gives npos, which min turns into the line's length. "settle" gets 6, and
  // substr(6) below is then an empty argument text instead of an exception.
  const size_t nameEnd = std::min(text.find(' '), text.size());
  try {
    const auto command = _commands.find(text.substr(0, nameEnd));
    if (command == _commands.end()) throw std::runtime_error("Unknown command: " + text.substr(0, nameEnd));
    // The command writes into this object directly. If it throws halfway, what it has set so far
    // is dropped and the caller gets only the error.
    Json reply = Json::Object({{"ok", true}});
    command->second(_game, Arguments(text.substr(nameEnd)), reply);
    return reply;
  } catch (const std::exception& error) {
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace bw
