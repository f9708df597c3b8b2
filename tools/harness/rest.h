#pragma once

#include <string_view>

namespace bw {

// Names something that the game is still busy with, or nothing when it only waits for the player.
std::string_view WhatMoves();

}  // namespace bw
