#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "social/social_network_type.h"

namespace bw {

struct LoginOptions {
  SocialNetworkType SocialNetwork = SocialNetworkType::None;
};

struct GetFriendsOptions {
  // Only those who play the game.
  bool InApp = false;
};

struct GetProfileOptions {};

// Starting a network takes no options.
struct InitOptions {};

// What a web page is opened for; the web view takes it and needs none of it.
enum class SocialNetworkRequset { Login = 0, WallPost = 1, InviteToApp = 2 };

enum class AdditionalPostDataType { AppTitle = 0, AppText = 1, ActionText = 2, Text = 3 };

// Where a network's entry replaces the default text.
using NetworkTexts = OrderedMap<SocialNetworkType, std::string>;

// A post for the player's wall.
class PostWallData {
 public:
  struct Content {
    std::string message;
    std::string link;
    std::string picture;
  };

  PostWallData(std::string message, std::string link, std::string picture)
      : _defaults{std::move(message), std::move(link), std::move(picture)} {}

  Content GetData(SocialNetworkType type) const {
    return {MessageSet.Get(type, _defaults.message), LinkSet.Get(type, _defaults.link),
            PictureSet.Get(type, _defaults.picture)};
  }

  NetworkTexts MessageSet;
  NetworkTexts LinkSet;
  NetworkTexts PictureSet;
  NetworkTexts CaptionSet;
  OrderedMap<AdditionalPostDataType, std::string> AdditionalData;

 private:
  Content _defaults;
};

// An invitation to the game, or a request for help to friends who play.
class InviteData {
 public:
  struct Content {
    std::string message;
    std::string link;
  };

  InviteData(std::string message, std::string link) : _defaults{std::move(message), std::move(link)} {}

  Content GetData(SocialNetworkType type) const {
    return {MessageSet.Get(type, _defaults.message), LinkSet.Get(type, _defaults.link)};
  }

  NetworkTexts MessageSet;
  NetworkTexts LinkSet;
  std::vector<std::string> UserIds;

 private:
  Content _defaults;
};

using PostWallDataPtr = std::shared_ptr<const PostWallData>;
using InviteDataPtr = std::shared_ptr<const InviteData>;

}  // namespace bw
