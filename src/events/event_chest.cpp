/*
 * Dresses a chest in three pictures that share a skin prefix, and plays its opening animation. The
 * animator sits on the chest's own node, the pictures on its children.
 */
#include "events/event_chest.h"

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"

namespace bw {

void EventChest::Bind(Binder& bind) {
  bind.Own(_animator);
  bind.Child(_base, "Base");
  bind.Child(_lid, "Lid");
  bind.Child(_openLid, "OpenLid");
}

void EventChest::SetSkin(std::string_view skin) {
  _base->SetPicture(Format("{0}_base", skin));
  _lid->SetPicture(Format("{0}_lid", skin));
  _openLid->SetPicture(Format("{0}_lid_open", skin));
}

void EventChest::Open() {
  _animator->Play("open");
}

}  // namespace bw
