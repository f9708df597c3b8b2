/*
 * Compares the ciphers, digests and Base64 functions with known results, then checks how they
 * treat bad input. Decoding and decrypting report failure through an empty optional, while
 * encrypting with an unusable vector throws. Callers therefore have to test the result of the
 * first kind.
 */
#include "base/cipher.h"

#include <gtest/gtest.h>

namespace bw::Cipher {
namespace {

// The first blocks are the examples of NIST SP 800-38A and FIPS 81.
TEST(Cipher, AesMatchesThePublishedExample) {
  const std::string key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = *FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string data = EncryptAes(plain, key, iv);
  // Only the first block is compared, because padding adds a second one to the 16 bytes of plain
  // text.
  EXPECT_EQ(ToHex(data.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(DecryptAes(data, key, iv), plain);

  EXPECT_FALSE(DecryptAes(data.substr(1), key, iv));
  // The first block alone decrypts to the plain text, whose last byte 2A is 42. That is no valid
  // padding for a block of 16, so the result is refused.
  EXPECT_FALSE(DecryptAes(data.substr(0, 16), key, iv));
  EXPECT_FALSE(DecryptAes(data, "short", iv));
  EXPECT_THROW(EncryptAes(plain, key, "short"), std::invalid_argument);
}

TEST(Cipher, DesMatchesThePublishedExample) {
  const std::string key = *FromHex("0123456789abcdef");
  const std::string iv = *FromHex("1234567890abcdef");
  const std::string data = EncryptDes("Now is the time ", key, iv);
  EXPECT_EQ(ToHex(data.substr(0, 16)), "e5c7cdde872bf27c43e934008c389c0f");
  EXPECT_EQ(DecryptDes(data, key, iv), "Now is the time ");
}

TEST(Cipher, Digests) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Cipher, Base64IsStrict) {
  for (auto [data, text] : {std::pair{"", ""},
                            {"f", "Zg=="},
                            {"fo", "Zm8="},
                            {"\xFB\xFF\xBF", "+/+/"},
                            {"fooba", "Zm9vYmE="},
                            {"foobar", "Zm9vYmFy"},
                            {"\x03\xE0\x3F", "A+A/"}}) {
    EXPECT_EQ(ToBase64(data), text);
    EXPECT_EQ(FromBase64(text), data);
  }
  // Every byte in every place of a group, and every length of the last group.
  std::string bytes;
  // Seven is odd, so multiplying by it meets each of the 256 byte values once in a round, in mixed
  // order.
  for (int round = 0; round < 3; ++round) {
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte * 7 + round);
  }
  // 768 bytes fill whole groups of three; 767 and 766 leave a last group of two bytes and of one.
  for (const size_t size : {bytes.size(), bytes.size() - 1, bytes.size() - 2})
    EXPECT_EQ(FromBase64(ToBase64(bytes.substr(0, size))), bytes.substr(0, size)) << size;
  // Line breaks are skipped. The length of 4 keeps the zero byte, which would otherwise end the
  // literal.
  EXPECT_EQ(FromBase64("Zm9v\r\nAA==\n"), std::string("foo\0", 4));
  // Covers missing, excessive and early padding, and characters outside the alphabet, including
  // the minus sign of the URL variant.
  for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----"})
    EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace bw::Cipher
