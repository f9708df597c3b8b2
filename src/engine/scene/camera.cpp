/*
 * Scales a node so that its "width" spans the view, and stretches it by the inverse so that it
 * still covers its parent.
 */
#include "engine/scene/camera.h"

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"

namespace bw {

void Camera::Bind(Binder& bind) {
  float width = Scene::VIEW_SIZE.x;
  bind.Read(width, "width");
  if (width <= 0) bind.Fail("a camera needs a width");
  const float zoom = Scene::VIEW_SIZE.x / width;
  GetNode().SetScale(zoom);
  // At half the view's width the zoom is 2 and the stretch 0.5, which cancel out.
  GetNode().stretch = Vec2{1, 1} / zoom;
}

}  // namespace bw
