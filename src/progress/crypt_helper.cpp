/*
 * Scrambles texts by XOR and wraps them in Base64, or undoes both. Encrypting and decrypting meet
 * in EncryptOrDecrypt, which works on plain bytes where it can and on UTF-16 units otherwise. Both
 * ways give the same result, so a text written by one can be read by the other.
 */
#include "progress/crypt_helper.h"

#include <algorithm>

#include "base/cipher.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/settings.h"

namespace bw {
namespace {

bool IsAscii(std::string_view text) {
  // Gathers the bits of all bytes, so the top bit ends up set if a single byte has it.
  char allBits = 0;
  for (const char byte : text) allBits |= byte;
  return (allBits & 0x80) == 0;
}

// The progress record is large, all ASCII, and saved in the middle of play: it is spared the two
// conversions, whose units would be its bytes.
bool AreUnitsBytes(std::string_view text, int key) {
  // ASCII XORed with a key below 0x80 stays ASCII: 0x41 with key 5 gives 0x44, still one byte in
  // UTF-8.
  return key >= 0 && key < 0x80 && IsAscii(text);
}

void ScrambleBytes(std::string& bytes, int key) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ key);
}

}  // namespace

int CryptHelper::KeyFromSettings(std::string_view name) {
  return std::clamp(GetSettings().GetInt("scrambler." + std::string(name)), 1, 1023);
}

std::string CryptHelper::Encrypt(std::string_view text, int key) {
  return Cipher::ToBase64(EncryptOrDecrypt(text, key));
}

std::string CryptHelper::EncryptInPlace(std::string& text, int key) {
  if (!AreUnitsBytes(text, key)) return Encrypt(text, key);
  ScrambleBytes(text, key);
  return Cipher::ToBase64(text);
}

std::optional<std::string> CryptHelper::Decrypt(std::string_view text, int key) {
  const auto bytes = Cipher::FromBase64(text);
  if (!bytes) return std::nullopt;
  return EncryptOrDecrypt(*bytes, key);
}

std::string CryptHelper::EncryptOrDecrypt(std::string_view text, int key) {
  if (AreUnitsBytes(text, key)) {
    std::string bytes(text);
    ScrambleBytes(bytes, key);
    return bytes;
  }
  std::u16string units = ToUtf16(text);
  // A key up to 1023 touches the low ten bits only, so a surrogate stays in its half: 0xD83D with
  // 1023 gives 0xDBC2.
  for (char16_t& unit : units) unit = static_cast<char16_t>(unit ^ key);
  return ToUtf8(units);
}

}  // namespace bw
