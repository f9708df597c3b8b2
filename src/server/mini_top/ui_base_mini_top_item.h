#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/picture.h"

namespace bw {

class Image;
class Text;
struct MiniTopPersonData;

// One person's score and portrait. A built-in picture shows until their own has loaded.
class UIBaseMiniTopItem : public Component {
 public:
  virtual void Initialize(const MiniTopPersonData& data);
  // Takes the picture when it is this person's.
  void OnAvatarLoaded(const std::string& id, const PicturePtr& picture);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Text> _scoreTextMesh;
  Ref<Image> _avatar;
  std::string _personId;
};

}  // namespace bw
