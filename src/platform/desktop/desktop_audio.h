#pragma once

#include <memory>

#include "platform/audio.h"

namespace bw {

// Plays Ogg files on the desktop's sound device, or stays silent when there is none. The device is
// opened and the files are decoded on a thread of its own. Open the display first, and close it last.
std::unique_ptr<Audio> OpenAudio();

}  // namespace bw
