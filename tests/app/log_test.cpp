/*
 * Checks the diagnostic log from its encrypted container up to the entries a running game keeps.
 * TakeApart splits a container independently of AESCryptoHelper, so writer and reader cannot agree
 * on a shared mistake unnoticed. The DiagnosticLog tests log through Log, move the wall clock by
 * hand, and read the result either from the file or through Logger. The file is looked at after a
 * quit or a screen change, since those are the moments these tests expect it to be written.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <thread>

#include "app/app_controller.h"
#include "app/log/aes_crypto_helper.h"
#include "app/log/logger.h"
#include "base/cipher.h"
#include "base/text.h"
#include "platform/files.h"
#include "support/fixtures.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::Contains;

// Holds the three parts with any reversal of key and vector already undone, ready to decrypt.
struct Opened {
  std::string key, iv, cipherText;
};

// The format once more, sharing nothing with the game's reader.
Opened TakeApart(const std::string& container) {
  // By the bits 4, 8 and 16 of the first byte: where key, vector and ciphertext stand.
  static const std::string ORDERS[] = {"cvk", "kcv", "vck", "vkc", "ckv", "kcv", "vck", "kvc"};
  Opened parts;
  // Skips the layout byte and the two fixed bytes 1F 0F.
  size_t at = 3;
  // The shift binds tighter than the mask, so this takes bits 2 to 4. A first byte of 5 gives 5 >>
  // 2 & 7 = 1, the order "kcv", and its lowest bit then says that the key is reversed.
  for (const char part : ORDERS[container[0] >> 2 & 7]) {
    std::string& bytes = part == 'k' ? parts.key : part == 'v' ? parts.iv : parts.cipherText;
    // The ciphertext has no stored length: it is what remains after 3 bytes of header, 32 of key
    // and 16 of vector, 51 in all.
    bytes = container.substr(at, part == 'k' ? 32 : part == 'v' ? 16 : container.size() - 51);
    at += bytes.size();
  }
  if (container[0] & 1) std::ranges::reverse(parts.key);
  if (container[0] & 2) std::ranges::reverse(parts.iv);
  return parts;
}

class DiagnosticLog : public GameTest {
 protected:
  std::string LogPath() const { return options.dataFolder + "/data/log"; }

  static std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const auto& entry : Logger::GetLogObjectFromJson(Logger::GetLogString()))
      messages.push_back(entry.Message);
    return messages;
  }
};

TEST(LogContainer, EveryLayoutIsWrittenAndReadAsDescribed) {
  std::set<int> layouts;
  // Each call may choose another layout, so the loop writes containers until all 32 values of the
  // low five bits have turned up. Repeats are checked too but do not grow the set.
  while (layouts.size() < 32) {
    const std::string container = AESCryptoHelper::GetEncryptedMessage("Ёжик в тумане");
    layouts.insert(container[0] & 31);
    ASSERT_EQ(container.substr(1, 2), "\x1f\x0f");
    const Opened parts = TakeApart(container);
    ASSERT_EQ(Cipher::DecryptAes(parts.cipherText, parts.key, parts.iv), "Ёжик в тумане");
    ASSERT_EQ(AESCryptoHelper::ReadContainer(container), "Ёжик в тумане");
  }
}

TEST(LogContainer, ReadsOneMadeByOpensslAndRefusesBrokenOnes) {
  const std::string container = ReadFixture("log_container_fuzzer/log.bin");
  EXPECT_EQ(AESCryptoHelper::ReadContainer(container), ReadFixture("log_container_fuzzer/log.json"));
  // Lengths 0 and 2 end inside the header, 51 leaves no ciphertext, and one byte less than the
  // whole leaves a last AES block incomplete.
  for (const size_t length : {size_t{0}, size_t{2}, size_t{51}, container.size() - 1}) {
    EXPECT_THROW(AESCryptoHelper::ReadContainer(container.substr(0, length)), std::runtime_error) << length;
  }
  EXPECT_THROW(AESCryptoHelper::GetEncryptedMessage(""), std::invalid_argument);
}

TEST_F(DiagnosticLog, TheFileOpensWithOpensslAndComesBackAtTheNextStart) {
  options.zoneOffset = TimeSpan::FromHours(5);
  StartGame().WallClock().Set(DateTime(2027, 1, 4, 13, 5, 9));
  // Logs from another thread, and joins it so that the entry exists before the game quits.
  std::thread([] { Log::Warning("Корова \"ушла\""); }).join();
  QuitGame();

  const Opened parts = TakeApart(Files::Read(LogPath()).value());
  const std::string path = options.dataFolder + "/part";
  ASSERT_TRUE(Files::Write(path, parts.cipherText));
  // Lets the openssl program decrypt, so the file is proved readable without the game's own cipher
  // code.
  const std::string command = Format("openssl enc -d -aes-256-cbc -K {0} -iv {1} -in '{2}' -out '{2}.json'",
                                     Cipher::ToHex(parts.key), Cipher::ToHex(parts.iv), path);
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Json stored = Json::Parse(Files::Read(path + ".json").value());
  // The stored time equals the wall clock's 13:05:09 and ends in Z, so the five hour zone offset
  // has not been added.
  EXPECT_THAT(
      stored["Log"].Items(),
      Contains(Json::Parse(
          R"({"CreateDate": "2027-01-04 13:05:09Z", "Message": "Корова \"ушла\"", "StackTrace": "", "LogType": 2})")));

  StartGame();
  EXPECT_THAT(Messages(), Contains("Корова \"ушла\""));
}

TEST_F(DiagnosticLog, KeepsTwoHundredEntriesForThreeDays) {
  StartGame();
  // Writes 201 entries, 0 to 200. The oldest go first, so "0" is dropped and "1" leads.
  for (int i = 0; i <= 200; ++i) Log::Info(ToText(i));
  ASSERT_EQ(Messages().size(), 200u);
  EXPECT_EQ(Messages().front(), "1");

  // Two seconds short of three days nothing has expired. Three seconds later the numbered entries
  // are one second over the limit, while "soon" is only three seconds old and stays.
  game->WallClock().Advance(TimeSpan::FromDays(3) - TimeSpan::FromSeconds(2));
  Log::Info("soon");
  EXPECT_EQ(Messages().size(), 200u);
  game->WallClock().Advance(TimeSpan::FromSeconds(3));
  Log::Info("late");
  EXPECT_THAT(Messages(), testing::ElementsAre("soon", "late"));
}

TEST_F(DiagnosticLog, ScreenChangesSaveEveryFiveMinutesAtMost) {
  StartGame();
  // Tells a save by the file's bytes having changed across one screen change.
  const auto savesAfter = [&](int seconds) {
    const auto before = Files::Read(LogPath());
    game->WallClock().Advance(TimeSpan::FromSeconds(seconds));
    AppController::GetInstance().LoadSceneAsync("menu");
    game->Settle();
    return Files::Read(LogPath()) != before;
  };
  // The two waits add up: 280 + 21 = 301 seconds, just past the five minutes.
  EXPECT_FALSE(savesAfter(280));
  EXPECT_TRUE(savesAfter(21));
}

TEST_F(DiagnosticLog, ADamagedFileIsReportedOnceAndReplaced) {
  ASSERT_TRUE(Files::Write(LogPath(), "rubbish"));
  StartGame();
  ExpectError("log container");
  // No second error is expected here, and the first one is now among the entries read back, so the
  // damaged file was replaced by one that holds the complaint.
  StartGame();
  EXPECT_THAT(Messages(), Contains(testing::HasSubstr("log container")));
}

}  // namespace
}  // namespace bw
