/*
 * Builds the posts from localized text and the link and picture of each network. MakePost does the
 * shared work, Titled adds the app's title on top, and CollectionItem goes without that step.
 */
#include "social/sharing/wall_posts.h"

#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "social/integration.h"
#include "social/sharing/post_wall_pictures.h"

namespace bw::WallPosts {
namespace {

using enum SocialNetworkType;

// The picture function is called here, once for each of the three networks, and is not kept. That
// lets CollectionItem pass a lambda that refers to its own local variable.
PostWallData MakePost(std::string message, const std::function<std::string(SocialNetworkType)>& pictureFor) {
  PostWallData post(std::move(message), Integration::NetworkSetting(Facebook, "gamePage"),
                    pictureFor(Facebook));
  // Facebook's link and picture have already gone in through the constructor.
  for (const SocialNetworkType network : {OK, VK}) {
    post.LinkSet.Set(network, Integration::NetworkSetting(network, "gamePage"));
    post.PictureSet.Set(network, pictureFor(network));
  }
  post.CaptionSet.Set(Facebook, LangManager::GetText(LangElement::appTitle));
  return post;
}

PostWallData Titled(PostWallData post) {
  post.AdditionalData.Set(AdditionalPostDataType::AppTitle, LangManager::GetText(LangElement::appTitle));
  return post;
}

}  // namespace

PostWallData Champion(int levelNumber) {
  return Titled(MakePost(Format(LangManager::GetText(LangElement::post_champion), levelNumber),
                         PostWallPictures::GetChampionPicture));
}

PostWallData PrizeBag() {
  return Titled(
      MakePost(LangManager::GetText(LangElement::post_prize_bag), PostWallPictures::GetCoinsPrizePicture));
}

PostWallData CollectionItem(int season) {
  const PostPictureData pictures = PostWallPictures::GetCollectionItemPicture(season);
  Log::Info("Post URL " + pictures.url);
  return MakePost(LangManager::GetText(LangElement::itemFoundTellMsg), [&](SocialNetworkType network) {
    // Whatever is neither VK nor OK gets the localized Facebook picture.
    return network == VK ? pictures.vk : network == OK ? pictures.ok : pictures.GetLocalizedFacebookPicture();
  });
}

}  // namespace bw::WallPosts
