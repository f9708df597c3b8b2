#pragma once

#include <string_view>

#include "base/ref.h"

namespace bw {

class Animator;
class Image;
class Node;

// A part of an item that few items ever need, such as a crate or a supertile's arrows. It is built from its
// template when it is first shown, which keeps the items themselves small.
class Overlay {
 public:
  explicit Overlay(const char* templateName) : _templateName(templateName) {}

  Node& Show(Node& parent);
  void Hide();
  void SetShown(Node& parent, bool shown);
  bool IsShown() const { return _shown; }
  // Null while hidden.
  Node* ShownNode() const { return _shown ? _node.Get() : nullptr; }

  // These do nothing while the overlay is hidden. The picture is that of the template's "Picture".
  void SetPicture(std::string_view name);
  void Play(std::string_view state);
  // Counts as hidden at once, and disappears when the state has been played.
  void HideAfter(std::string_view state);

 private:
  const char* _templateName;
  Ref<Node> _node;
  Ref<Image> _picture;
  Ref<Animator> _animator;
  bool _shown = false;
};

}  // namespace bw
