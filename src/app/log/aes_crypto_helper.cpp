/*
 * Packs a text with the key and vector that encrypted it into one container, and unpacks it again.
 * GetEncryptedMessage and ReadContainer both walk the list that Contents::Layout builds, so
 * writing and reading agree on the order as long as that one function decides it. SaveToFile puts
 * the packed text on disk and turns a failed write into an exception.
 */
#include "app/log/aes_crypto_helper.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/cipher.h"
#include "platform/files.h"

namespace bw::AESCryptoHelper {

namespace {

constexpr size_t HEADER_SIZE = 3;
constexpr size_t KEY_SIZE = 32;
constexpr size_t IV_SIZE = 16;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

enum Setting : uint8_t { KEY_REVERT = 1, IV_REVERT = 2, KEY_BEGIN = 4, IV_BEGIN = 8, KEY_FIRST = 16 };

// Layout hands out pointers to the members, so the object must stay in place while the list is in
// use.
struct Contents {
  struct Part {
    std::string* bytes;
    bool reversed;
  };

  // The three parts in the order in which those settings store them.
  std::vector<Part> Layout(uint8_t settings) {
    std::vector<Part> prefix;
    std::vector<Part> postfix;
    const auto place = [&](std::string& bytes, Setting begin, Setting revert) {
      (settings & begin ? prefix : postfix).push_back({&bytes, (settings & revert) != 0});
    };
    // Settings 0 give ciphertext, vector, key; settings 20 (4 + 16) give key, ciphertext, vector.
    if (settings & KEY_FIRST) place(key, KEY_BEGIN, KEY_REVERT);
    place(iv, IV_BEGIN, IV_REVERT);
    if (!(settings & KEY_FIRST)) place(key, KEY_BEGIN, KEY_REVERT);
    prefix.push_back({&cipherText, false});
    prefix.insert(prefix.end(), postfix.begin(), postfix.end());
    return prefix;
  }

  std::string key;
  std::string iv;
  std::string cipherText;
};

}  // namespace

std::string GetEncryptedMessage(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("plainText is empty");
  Contents contents{Cipher::RandomBytes(KEY_SIZE), Cipher::RandomBytes(IV_SIZE), {}};
  contents.cipherText = Cipher::EncryptAes(text, contents.key, contents.iv);

  std::string container{Cipher::RandomBytes(1)[0], KEY_SIZE - 1, IV_SIZE - 1};
  for (const auto& [bytes, reversed] : contents.Layout(static_cast<uint8_t>(container[0]))) {
    // Reversed only now, after EncryptAes has used key and vector in their true order.
    if (reversed) std::ranges::reverse(*bytes);
    container += *bytes;
  }
  return container;
}

std::string ReadContainer(std::string_view container) {
  const auto header = [&](size_t index) { return static_cast<uint8_t>(container[index]); };
  if (container.size() < HEADER_SIZE) throw std::runtime_error("The log container is too short");
  Contents contents;
  // A stored 31 means 32 bytes; adding 1 lets one byte cover lengths from 1 to 256.
  contents.key.resize(header(1) + 1);
  contents.iv.resize(header(2) + 1);
  const size_t overhead = HEADER_SIZE + contents.key.size() + contents.iv.size();
  // With lengths 32 and 16 the overhead is 3 + 32 + 16 = 51, so at least 52 bytes are needed.
  if (container.size() <= overhead) throw std::runtime_error("The log container is too short");
  contents.cipherText.resize(container.size() - overhead);

  size_t position = HEADER_SIZE;
  for (const auto& [bytes, reversed] : contents.Layout(header(0))) {
    // The copy takes as many bytes as the part was resized to above, which is why the sizes come
    // first.
    position += container.copy(bytes->data(), bytes->size(), position);
    if (reversed) std::ranges::reverse(*bytes);
  }
  const auto text = Cipher::DecryptAes(contents.cipherText, contents.key, contents.iv);
  if (!text) throw std::runtime_error("The log container is damaged");
  return text->substr(text->starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

void SaveToFile(const std::string& path, std::string_view text) {
  std::string error;
  if (!Files::Write(path, GetEncryptedMessage(text), &error)) throw std::runtime_error(error);
}

}  // namespace bw::AESCryptoHelper
