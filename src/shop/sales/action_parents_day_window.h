#pragma once

#include "ui/windows/window_with_close_button.h"

namespace bw {

// The poster of an offer that is over: it sells nothing.
class ActionParentsDayWindow : public WindowWithCloseButton {};

}  // namespace bw
