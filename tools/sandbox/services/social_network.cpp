/*
 * Supplies the player, friends and portraits that a sandboxed network shows, and keeps the state
 * of its sign-ins and dialogs. Add creates the shared object and registers the common settings,
 * portraits and commands; the command handlers hold a shared pointer to it, which keeps it alive
 * after Add returns. A network's own routes then issue and check tokens, ask whether a dialog is
 * cancelled and note what was sent, while the commands read or reset those same fields from
 * outside. The friends are filled in by the constructor and stay the same from then on.
 */
#include "sandbox/services/social_network.h"

#include <algorithm>

#include "base/cipher.h"
#include "base/text.h"

namespace bw::sandbox {
namespace {

// The game server has results for these.
const Person PLAYERS[] = {{"101", "Hazel", "Thornbury", true, true},
                          {"102", "Олег", "Садовников", false, true},
                          {"103", "Maximiliana-Rose", "Oakes", true, true},
                          {"104", "Tom", "Barley", false, true}};

// Each entry needs a first and a last name with one space between them, and women and men take
// turns, because the constructor splits on the space and tells gender by position.
constexpr const char* OTHERS[] = {"Анна Вишнёва", "Борис Лугов",  "Clara Finch",     "Дмитрий Полев",
                                  "Elsie Marsh",  "Felix Rowan",  "Галина Яблокова", "Henry Moss",
                                  "Ирина Лугова", "Jasper Reed",  "Kate Sorrel",     "Лев Дубов",
                                  "Mabel Fern",   "Noah Birch",   "Ольга Мятлик",    "Peter Alder",
                                  "Quinn Clover", "Роман Хмелёв", "Sophie Wren"};

// The seed picks each colour by remainder, so an id keeps its portrait between runs. Seed 101
// gives remainders 1, 1 and 2: green sky, fair hair, green shirt. With 5, 4 and 3 colours, a
// combination comes back only after 60 ids. The seed must not be negative.
std::string DrawPortrait(int seed) {
  static constexpr const char* SKIES[] = {"#9fd8f5", "#c7e89a", "#ffd98a", "#e2c4f2", "#ffc1b0"};
  static constexpr const char* HAIRS[] = {"#6b3c14", "#e0a030", "#2f2622", "#b5481f"};
  static constexpr const char* SHIRTS[] = {"#d8433b", "#3b78d4", "#4c9a2f"};
  return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="100" fill="{0}"/><ellipse cx="50" cy="104" rx="36" ry="28" fill="{2}"/>
<circle cx="50" cy="43" r="29" fill="{1}"/><circle cx="50" cy="52" r="24" fill="#fbd3ae"/>
<path d="M25 46Q32 18 54 22T75 46Q58 42 48 32Q40 43 25 46" fill="{1}"/>
<circle cx="41" cy="52" r="3" fill="#40260f"/><circle cx="59" cy="52" r="3" fill="#40260f"/>
<path d="M41 62Q50 72 59 62Z" fill="#b8433a"/></svg>)",
                SKIES[seed % std::size(SKIES)], HAIRS[seed % std::size(HAIRS)],
                SHIRTS[seed % std::size(SHIRTS)]);
}

}  // namespace

SocialNetwork::SocialNetwork(const Service& service, std::string playerId)
    : _service(service),
      _player{std::move(playerId), "Robin", "Meadows", true, true},
      _friends(std::begin(PLAYERS), std::end(PLAYERS)) {
  // The ids run from 301 to 319. The field plays stays false for these friends, so FriendIds(true)
  // returns only the four in PLAYERS.
  for (int i = 0; const char* name : OTHERS) {
    const std::vector<std::string> names = Split(name, ' ');
    _friends.push_back({ToText(301 + i), names[0], names[1], i % 2 == 0});
    ++i;
  }
}

std::shared_ptr<SocialNetwork> SocialNetwork::Add(const Service& service, const std::string& name,
                                                  std::string playerId) {
  const auto network = std::make_shared<SocialNetwork>(service, std::move(playerId));
  service.Setting("social." + name + ".appId", name + "-app");
  service.Setting("social." + name + ".apiHost", service.Url());
  service.Setting("social." + name + ".gamePage", service.Url("/game"));

  // Nine digits at most always fit an int, so value() has a number to return. The drawing needs
  // nothing but that number, and an id that belongs to nobody gets a portrait too.
  service.Route("/portrait/(\\d{1,9})\\.svg", [](const Request& request) {
    return Reply::Bytes(DrawPortrait(ParseInt(request.groups[0]).value()), "image/svg+xml");
  });
  service.Control("sent", [network](const Json&) { return Json::Object({{"sent", network->_sent}}); });
  service.Control("revoke", [network](const Json&) {
    network->_tokens.clear();
    return Json::Object();
  });
  service.Control("cancel", [network](const Json& arguments) {
    network->_cancels = arguments.GetInt("count", 1);
    network->_cancelsAfter = arguments.GetInt("after");
    return Json::Object();
  });
  return network;
}

std::vector<std::string> SocialNetwork::FriendIds(bool playersOnly) const {
  std::vector<std::string> ids;
  for (const Person& person : _friends) {
    if (person.plays || !playersOnly) ids.push_back(person.id);
  }
  return ids;
}

std::vector<Person> SocialNetwork::Find(const std::string& ids) const {
  std::vector<Person> found;
  for (const std::string& id : Split(ids, ',')) {
    // The result follows the order of the ids asked for: an id listed twice is found twice, and an
    // unknown one is skipped.
    if (const auto person = std::ranges::find(_friends, id, &Person::id); person != _friends.end())
      found.push_back(*person);
  }
  return found;
}

std::string SocialNetwork::IssueToken() {
  // The set's own copy is what insert points to, so the token returned is the one that Accepts
  // will look for.
  return *_tokens.insert("token-" + Cipher::ToHex(Cipher::RandomBytes(8))).first;
}

bool SocialNetwork::IsCancelled() {
  // Each call counts as one dialog, so a route must ask just once for each. With after = 2 and
  // count = 1 the first two calls return false, the third returns true and later ones false again.
  // While no cancellations are left, the countdown is not touched.
  if (_cancels <= 0 || _cancelsAfter-- > 0) return false;
  --_cancels;
  return true;
}

void SocialNetwork::NoteSent(std::string_view kind, Json details) {
  _sent.Add(details.Set("kind", kind));
}

}  // namespace bw::sandbox
