#pragma once

#include "engine/scene/node.h"

namespace bw {

// Lets its node outlive the screen that it was made on.
class DontDestroy : public Component {
 private:
  void OnCreate() override { GetNode().KeepAcrossScreens(); }
};

}  // namespace bw
