#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Image;
struct LoadedAvatarData;

// A frame whose child "Photo" shows a blank until the person's portrait has come, and "delay" seconds more.
class AvatarView : public Component {
 public:
  // `write` caches the portrait.
  void Load(const std::string& pictureUrl, const std::string& id, bool write);

  Event<> OnShown;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnAvatarLoaded(const LoadedAvatarData& avatar);

  Ref<Image> _photo;
  std::string _id;
  float _delay = 0;
};

}  // namespace bw
