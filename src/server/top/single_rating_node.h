#pragma once

#include <string>

#include "server/top/screen_objects_pool.h"

namespace bw {

class Image;
class Text;
struct SingleRatingRecord;

// One row of the top window. The first three places wear their medal and its colour.
class SingleRatingNode : public Component {
 public:
  // A place of 0 is none.
  void Refresh(const SingleRatingRecord& record, int place);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _medalImage;
  Ref<Image> _backgroundImage;
  Ref<Text> _place;
  Ref<Text> _playerName;
  Ref<Text> _stars;
  Ref<Text> _level;
};

using TopPlayersNodePool = ScreenObjectsPool<SingleRatingNode>;

}  // namespace bw
