#pragma once

namespace bw {

// Whether the windows offer Sign in with Apple.
struct AppleSignIn {
  static constexpr bool IsAvailable = false;
  static constexpr bool ReplacesFacebook = false;
  static constexpr bool FacebookDisabled = true;
};

}  // namespace bw
