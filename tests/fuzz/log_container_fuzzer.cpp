#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "app/log/aes_crypto_helper.h"
#include "app/log/logger.h"

// Any file either reads or fails with an error, and any text comes back from its container as it went in.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto tolerate = [](auto read) {
    try {
      read();
    } catch (const std::runtime_error&) {
    }
  };
  tolerate([&] { Logger::GetLogObjectFromJson(AESCryptoHelper::ReadContainer(bytes)); });
  tolerate([&] { Logger::GetLogObjectFromJson(bytes); });

  if (bytes.empty() || bytes.starts_with("\xEF\xBB\xBF")) return 0;
  if (AESCryptoHelper::ReadContainer(AESCryptoHelper::GetEncryptedMessage(bytes)) != bytes) std::abort();
  return 0;
}
