/*
 * Encrypts, decrypts and hashes through OpenSSL, and converts bytes to and from Base64 and
 * hexadecimal text. Both AES and DES pass through Run, which reports a failure as nothing; Encrypt
 * turns that into an exception, while the decrypting functions hand it on to the caller. No state
 * is kept between calls, and the table for Base64 is built at compile time.
 */
#include "base/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bw::Cipher {
namespace {

enum class Direction { Decrypt, Encrypt };

constexpr std::string_view BASE64_LETTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two letters of every twelve bits.
constexpr auto BASE64_PAIRS = [] {
  // 4096 is 2 to the 12th: the upper six bits of an index choose the first letter, the lower six
  // the second.
  std::array<std::array<char, 2>, 4096> pairs{};
  for (size_t bits = 0; bits < pairs.size(); ++bits)
    pairs[bits] = {BASE64_LETTERS[bits >> 6], BASE64_LETTERS[bits & 63]};
  return pairs;
}();

const unsigned char* Bytes(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* WritableBytes(std::string& data) {
  return reinterpret_cast<unsigned char*>(data.data());
}

int SizeOf(std::string_view data) {
  return static_cast<int>(data.size());
}

std::optional<std::string> Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                               std::string_view key, std::string_view iv) {
  // OpenSSL takes the key and vector as bare pointers without their sizes, so a short one would be
  // read past its end.
  if (SizeOf(key) != EVP_CIPHER_key_length(cipher) || SizeOf(iv) != EVP_CIPHER_iv_length(cipher)) {
    return std::nullopt;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  // Padding can lengthen the data: 16 bytes encrypted with AES give 32, so a block of room is
  // added.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, 0);
  int size = 0;
  int lastSize = 0;
  // The order matters: the last step writes behind the bytes already there and, when decrypting,
  // fails on wrong padding.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                         direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), WritableBytes(output), &size, Bytes(input), SizeOf(input)) ||
      !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + size, &lastSize)) {
    return std::nullopt;
  }
  output.resize(size + lastSize);
  return output;
}

std::string Encrypt(const EVP_CIPHER* cipher, std::string_view plain, std::string_view key,
                    std::string_view iv) {
  if (auto data = Run(cipher, Direction::Encrypt, plain, key, iv)) return std::move(*data);
  throw std::invalid_argument("The cipher's key or vector has the wrong size");
}

const EVP_CIPHER* AesFor(std::string_view key) {
  // Any size other than 16 or 24 picks the 256-bit cipher, and Run then refuses it unless it is
  // 32.
  return key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

// OpenSSL no longer offers single DES, but triple DES with one key three times over is the same cipher.
std::string Tripled(std::string_view key) {
  // A key of 8 bytes becomes the 24 that the cipher wants; another length fails the check in Run.
  return std::string(key).append(key).append(key);
}

std::string DigestHex(const EVP_MD* digest, std::string_view data) {
  std::string sum(EVP_MD_size(digest), 0);
  if (!EVP_Digest(data.data(), data.size(), WritableBytes(sum), nullptr, digest, nullptr)) {
    throw std::runtime_error("The digest is not available");
  }
  return ToHex(sum);
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
  return Encrypt(AesFor(key), plain, key, iv);
}

std::optional<std::string> DecryptAes(std::string_view data, std::string_view key, std::string_view iv) {
  return Run(AesFor(key), Direction::Decrypt, data, key, iv);
}

std::string EncryptDes(std::string_view plain, std::string_view key, std::string_view iv) {
  return Encrypt(EVP_des_ede3_cbc(), plain, Tripled(key), iv);
}

std::optional<std::string> DecryptDes(std::string_view data, std::string_view key, std::string_view iv) {
  return Run(EVP_des_ede3_cbc(), Direction::Decrypt, data, Tripled(key), iv);
}

std::string Md5Hex(std::string_view data) {
  return DigestHex(EVP_md5(), data);
}

std::string Sha256Hex(std::string_view data) {
  return DigestHex(EVP_sha256(), data);
}

// The progress record, some hundreds of kilobytes, is encoded at every save in the middle of play: a table
// of every pair of letters turns three bytes into four with two look-ups, several times as fast as OpenSSL's
// letter-by-letter encoder.
std::string ToBase64(std::string_view data) {
  // Every started group of three bytes takes four letters, so 4 bytes give 8. Filling with '=' up
  // front means the tail below writes only its letters.
  std::string text((data.size() + 2) / 3 * 4, '=');
  const unsigned char* in = Bytes(data);
  char* out = text.data();
  const unsigned char* const end = in + data.size() / 3 * 3;
  // Six bytes at a time, read as a word of eight.
  for (; end - in >= 8; in += 6, out += 8) {
    // Only the first six bytes are used, but the loop asks for eight, so the read stays inside the
    // data.
    uint64_t word = 0;
    std::memcpy(&word, in, sizeof word);
    // The first byte must be at the top of the word, as the shifts below take letters from the top
    // down.
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    uint64_t letters = 0;
    for (int pair = 0; pair < 4; ++pair) {
      uint16_t two = 0;
      std::memcpy(&two, &BASE64_PAIRS[word >> (52 - 12 * pair) & 0xFFF], sizeof two);
      // The pairs are placed so that the copy to memory puts the first pair first in either byte
      // order.
      letters |= uint64_t{two} << (std::endian::native == std::endian::little ? 16 * pair : 48 - 16 * pair);
    }
    std::memcpy(out, &letters, sizeof letters);
  }
  for (; in != end; in += 3, out += 4) {
    const uint32_t group = uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
    std::memcpy(out, &BASE64_PAIRS[group >> 12], 2);
    std::memcpy(out + 2, &BASE64_PAIRS[group & 0xFFF], 2);
  }
  if (const size_t left = data.size() % 3; left > 0) {
    // One byte left over gives two letters and "==": "M" is 0x4D, its 12 bits are 0x4D0, and the
    // text is "TQ==".
    const uint32_t group = uint32_t{in[0]} << 16 | (left == 2 ? uint32_t{in[1]} << 8 : 0);
    std::memcpy(out, &BASE64_PAIRS[group >> 12], 2);
    if (left == 2) out[2] = BASE64_PAIRS[group & 0xFFF][0];
  }
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });

  // OpenSSL reads "=" as zero bits wherever it stands and drops a trailing "-", so those are checked here.
  const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
  // Without any '=', find gives npos, which passes the test; "a===" fails, as its first '=' stands
  // before the last two places.
  if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding) return std::nullopt;
  std::string data(compact.size() / 4 * 3, 0);
  // EVP_DecodeBlock counts padding as data, so "TQ==" gives three bytes here, and the resize below
  // cuts them to the one that is real.
  if (EVP_DecodeBlock(WritableBytes(data), Bytes(compact), SizeOf(compact)) != SizeOf(data))
    return std::nullopt;
  data.resize(data.size() - padding);
  return data;
}

std::string ToHex(std::string_view data) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : data) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string data(text.size() / 2, 0);
  for (size_t i = 0; i < data.size(); ++i) {
    const char* pair = &text[2 * i];
    // from_chars stops at the first character that is no hexadecimal digit, so "4g" ends early and
    // is refused. Both letter cases are read.
    if (std::from_chars(pair, pair + 2, WritableBytes(data)[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return data;
}

std::string RandomBytes(size_t count) {
  std::string data(count, 0);
  if (RAND_bytes(WritableBytes(data), SizeOf(data)) != 1) throw std::runtime_error("No secure random bytes");
  return data;
}

}  // namespace bw::Cipher
