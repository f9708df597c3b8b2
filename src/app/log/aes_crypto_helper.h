#pragma once

#include <string>
#include <string_view>

// The container of the diagnostic log and the support upload: a text enciphered with AES, together with its
// own key and vector. It keeps a text from being read at a glance, and is no place for a secret.
//
// A random settings byte comes first, then the lengths of key and vector, each less 1. The settings say
// whether these two stand before or after the ciphertext, in which order, and whether reversed.
namespace bw::AESCryptoHelper {

// Throws std::invalid_argument for an empty text.
std::string GetEncryptedMessage(std::string_view text);
// Throws std::runtime_error for anything but a whole, sound container.
std::string ReadContainer(std::string_view container);
// Replaces the file in one step. Throws when it cannot.
void SaveToFile(const std::string& path, std::string_view text);

}  // namespace bw::AESCryptoHelper
