/*
 * Builds a part of an item when it is first shown, and from then on only switches its node on and
 * off. The other calls go by _shown and not by the node's own state, so a part that is still
 * playing its last animation already counts as hidden.
 */
#include "field/items/overlay.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"

namespace bw {

Node& Overlay::Show(Node& parent) {
  if (_shown) return *_node;
  _shown = true;
  // A node that exists stays under the parent of its first showing, whatever parent is passed now.
  if (_node) {
    if (_animator) _animator->Reset();
    _node->SetActive(true);
    return *_node;
  }
  _node = &Instantiate(_templateName, parent);
  _animator = _node->GetComponent<Animator>();
  if (const Node* picture = _node->Find("Picture")) _picture = picture->GetComponent<Image>();
  return *_node;
}

void Overlay::Hide() {
  _shown = false;
  // The node can still be active although _shown was false, while HideAfter plays its state; this
  // cuts that short.
  if (_node && _node->IsActiveSelf()) _node->SetActive(false);
}

void Overlay::SetShown(Node& parent, bool shown) {
  if (shown) {
    Show(parent);
  } else {
    Hide();
  }
}

void Overlay::SetPicture(std::string_view name) {
  if (_shown) _picture->SetPicture(name);
}

void Overlay::Play(std::string_view state) {
  if (_shown) _animator->Play(state);
}

void Overlay::HideAfter(std::string_view state) {
  if (!std::exchange(_shown, false)) return;
  // Showing the overlay again resets the animator, which drops this callback.
  _animator->Play(state, [node = _node] { node->SetActive(false); });
}

}  // namespace bw
