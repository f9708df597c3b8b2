/*
 * Puts one input through the JSON, date, Base64, URL and Unicode conversions, and aborts if a
 * value changes on its way out and back.
 */
#include <cstdlib>

#include "base/cipher.h"
#include "base/date_time.h"
#include "base/json.h"
#include "base/text.h"

// The readers of outside text must survive anything, and what they accept must survive being written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Abort stops the fuzzer in every build, while an assert would vanish with NDEBUG.
  const auto require = [](bool holds) { holds ? void() : std::abort(); };

  if (const auto json = Json::TryParse(text)) {
    require(Json::Parse(json->Dump()) == *json && Json::Parse(json->DumpPretty()) == *json);
  }
  if (const auto time = DateTime::Parse(text)) require(DateTime::Parse(time->ToString("o")) == time);
  if (const auto bytes = Cipher::FromBase64(text))
    require(Cipher::FromBase64(Cipher::ToBase64(*bytes)) == bytes);
  require(UnescapeUrl(EscapeUrl(text)) == text);
  // The input may not be valid UTF-8, so the two detours are compared with each other and not with
  // the text.
  require(ToUtf8(ToUtf16(text)) == ToUtf8(ToUtf32(text)));
  UnescapeUrl(text);
  Format(text, -7, 999.996, "text");
  return 0;
}
