#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and encodings. Strings here hold raw bytes.
namespace bw::Cipher {

// CBC mode with PKCS#7 padding. AES takes a key of 16, 24 or 32 bytes and a vector of 16; DES takes 8 and 8.
// With other sizes encrypting throws std::invalid_argument. Decrypting gives nothing then, or for bad data.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes(std::string_view data, std::string_view key, std::string_view iv);
std::string EncryptDes(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptDes(std::string_view data, std::string_view key, std::string_view iv);

// Digests as lower-case hexadecimal text.
std::string Md5Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);

std::string ToBase64(std::string_view data);
// White space is skipped; anything else that is not padded standard Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view data);
std::optional<std::string> FromHex(std::string_view text);

// From the system's secure generator: for keys and ids, never for play.
std::string RandomBytes(size_t count);

}  // namespace bw::Cipher
