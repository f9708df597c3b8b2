#pragma once

#include "social/contract/social_requests.h"

// The posts that the game offers, each with a link and a picture for every network.
namespace bw::WallPosts {

PostWallData Champion(int levelNumber);
PostWallData PrizeBag();
PostWallData CollectionItem(int season);

}  // namespace bw::WallPosts
