#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Scrambles stored texts so that they don't invite editing. It keeps no secret: each UTF-16 unit is XORed
// with the key, and the result is stored as Base64 of its UTF-8.
class CryptHelper {
 public:
  // The setting "scrambler.<name>", held to 1..1023: larger keys would break surrogate pairs.
  static int KeyFromSettings(std::string_view name);

  static std::string Encrypt(std::string_view text, int key);
  // The same, scrambling the text it is given rather than a copy, and leaving it scrambled.
  static std::string EncryptInPlace(std::string& text, int key);
  // Nothing when the text is not Base64.
  static std::optional<std::string> Decrypt(std::string_view text, int key);
  // Its own inverse.
  static std::string EncryptOrDecrypt(std::string_view text, int key);
};

}  // namespace bw
