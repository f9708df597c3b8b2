#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sandbox/service.h"

namespace bw::sandbox {

struct Person {
  std::string Name() const { return firstName + " " + lastName; }

  std::string id;
  std::string firstName;
  std::string lastName;
  bool isFemale = false;
  bool plays = false;
};

// What the three networks have in common: one player with the same friends on each, their portraits, the
// tokens that have been handed out, and a list of what the player has sent.
class SocialNetwork {
 public:
  // Adds the routes, commands and settings that every network has.
  static std::shared_ptr<SocialNetwork> Add(const Service& service, const std::string& name,
                                            std::string playerId);

  SocialNetwork(const Service& service, std::string playerId);

  std::string Url(std::string_view path = {}) const { return _service.Url(path); }
  std::string PortraitOf(const Person& person) const { return Url("/portrait/" + person.id + ".svg"); }
  const Person& Player() const { return _player; }
  std::vector<std::string> FriendIds(bool playersOnly) const;
  // Those of the friends whose ids are in a list separated by commas.
  std::vector<Person> Find(const std::string& ids) const;

  std::string IssueToken();
  bool Accepts(const std::string& token) const { return _tokens.contains(token); }
  // Whether the player closes the dialog that is being opened.
  bool IsCancelled();
  void NoteSent(std::string_view kind, Json details);

 private:
  Service _service;
  Person _player;
  std::vector<Person> _friends;
  std::set<std::string> _tokens;
  Json _sent = Json::Array();
  int _cancels = 0;
  int _cancelsAfter = 0;
};

}  // namespace bw::sandbox
