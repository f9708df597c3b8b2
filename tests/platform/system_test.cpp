/*
 * Checks the parts that touch the operating system: files, settings, the data folder lock, the
 * clock and the desktop device. Tests that write do so in a TempFolder of their own, and those
 * that depend on the environment change it through ScopedVariable, which puts the old value back
 * at the end of its scope. The environment belongs to the whole process, so such tests must not
 * run beside others in the same process.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <optional>

#include "base/log.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/system_clock.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sets an environment variable for as long as the object lives. The destructor restores the former
// value, or removes the variable if there was none, so an unset variable does not come back as an
// empty one.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : _name(name) {
    // Copied into a string, since the memory that getenv points to may be changed by the setenv
    // that follows.
    if (const char* old = getenv(name)) _old = old;
    setenv(name, value.c_str(), 1);
    // The C library keeps the time zone it has read, so a new TZ needs tzset, here and again on
    // the way out.
    tzset();
  }
  ~ScopedVariable() {
    _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name);
    tzset();
  }

 private:
  // Just the pointer is kept, so the name must outlive the object; string literals do.
  const char* _name;
  std::optional<std::string> _old;
};

TEST(Files, WritesWholeFilesAndLeavesNoTemporaries) {
  const TempFolder folder;
  ASSERT_TRUE(Files::Write(folder.Path("b/c/file"), "old and longer"));
  // Shorter than what it replaces, so leftover bytes of the old contents would show up in the read
  // below.
  ASSERT_TRUE(Files::Write(folder.Path("b/c/file"), "new"));
  ASSERT_TRUE(Files::Write(folder.Path("a"), ""));
  std::string error;
  // The writes to b/c/file have made b a folder, so a file cannot take its place.
  EXPECT_FALSE(Files::Write(folder.Path("b"), "a folder is in the way", &error));
  EXPECT_NE(error, "");

  EXPECT_EQ(Files::Read(folder.Path("b/c/file")), "new");
  EXPECT_FALSE(Files::Read(folder.Path("b")));
  // List names the folder b itself, while ListTree goes down and names files by their path. A
  // temporary left by a write would appear in either.
  EXPECT_THAT(Files::List(folder.Path()), ElementsAre("a", "b"));
  EXPECT_THAT(Files::ListTree(folder.Path()), ElementsAre("a", "b/c/file"));
  EXPECT_THAT(Files::ListTree(folder.Path("missing")), ElementsAre());
}

TEST(Files, KnowsNamesThatLeadOutOfAFolder) {
  // Two dots inside a longer name lead nowhere; it is ".." alone, a slash or a line break that is
  // refused.
  EXPECT_TRUE(Files::IsPlainName("я..png"));
  for (const char* bad : {"", ".", "..", "../x", "/x", "a\nb"}) EXPECT_FALSE(Files::IsPlainName(bad)) << bad;
}

TEST(Settings, OverlaysKeyByKeyAndNamesABadFile) {
  const TempFolder folder;
  const std::string defaults = folder.Path("defaults.json");
  const std::string mine = folder.Path("mine.json");
  ASSERT_TRUE(Files::Write(defaults, R"({"server": {"host": "", "port": 10000}, "cheats": false})"));
  ASSERT_TRUE(Files::Write(mine, R"({"server": {"host": "localhost"}, "cheats": true})"));

  Settings settings = Settings::Load(defaults, mine);
  settings.Set("ads.unit.id", 7);
  EXPECT_EQ(settings.GetString("server.host"), "localhost");
  EXPECT_EQ(settings.GetInt("server.port"), 10000);
  EXPECT_EQ(settings.GetInt("ads.unit.id"), 7);
  // The port is a number with nothing beneath it, so the path ends there and the given default, 3,
  // is answered.
  EXPECT_EQ(settings.GetInt("server.port.deeper", 3), 3);
  EXPECT_TRUE(settings.GetBool("cheats"));

  const auto load = [&] { Settings::Load(defaults, mine); };
  // The first does not parse; the second is valid JSON but not an object.
  for (const char* bad : {"{", "[]"}) {
    ASSERT_TRUE(Files::Write(mine, bad));
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(mine)));
  }
  Files::Remove(mine);
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(mine)));
}

TEST(Settings, NamesWhatIsNoSettingAndRefusesAnotherKind) {
  const TempFolder folder;
  const std::string defaults = folder.Path("defaults.json");
  const std::string mine = folder.Path("mine.json");
  ASSERT_TRUE(
      Files::Write(defaults, R"({"server": {"host": "", "port": 10000}, "ids": {}, "cheats": false})"));
  ASSERT_TRUE(
      Files::Write(mine, R"({"server": {"port": 7, "hots": "x"}, "ids": {"any": "1"}, "extra": {}})"));
  std::vector<std::string> warnings;
  {
    // The listener lives for this one load, so the failing loads further down add nothing to the
    // warnings.
    const LogListener listener([&](LogType type, std::string_view line) {
      if (type == LogType::Warning) warnings.emplace_back(line);
    });
    EXPECT_EQ(Settings::Load(defaults, mine).GetInt("server.port"), 7);
  }
  // The defaults hold "ids" as an empty object, which leaves its keys open: "ids.any" draws no
  // warning, while "server.hots" and "extra" do.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("\"server.hots\""), HasSubstr("\"extra\"")));

  for (const char* bad : {R"({"server": {"port": "abc"}})", R"({"server": {"port": null}})",
                          R"({"server": 1})", R"({"cheats": "yes"})", R"({"ids": []})"}) {
    ASSERT_TRUE(Files::Write(mine, bad));
    EXPECT_THAT([&] { Settings::Load(defaults, mine); }, ThrowsMessage<std::runtime_error>(HasSubstr(mine)))
        << bad;
  }
}

TEST(DataFolderLock, AdmitsOneCopyAtATime) {
  const TempFolder folder;
  // The lock is a local of the lambda, so it is released as soon as the call returns.
  const auto start = [&] { const DataFolderLock lock(folder.Path("data")); };
  {
    const DataFolderLock first(folder.Path("data"));
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  }
  EXPECT_NO_THROW(start());

  // The lock has made the folder, so it is removed before a file can take its name.
  ASSERT_TRUE(Files::Remove(folder.Path("data")) && Files::Write(folder.Path("data"), "a file"));
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("a file of that name is in the way")));
  const auto inside = [&] { const DataFolderLock lock(folder.Path("data/deeper")); };
  EXPECT_THAT(inside, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot make the data folder")));
}

TEST(SystemClock, ConvertsOnBothSidesOfASummerTimeChange) {
  // POSIX counts zones westward, so CET-1 is one hour ahead of UTC. Summer time starts on the last
  // Sunday of March, the 28th in 2027, at 2:00 local or 1:00 UTC: 0:30 UTC becomes 1:30, but 1:30
  // UTC becomes 3:30.
  const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  const SystemClock clock;
  for (auto [utc, local] : {std::pair{DateTime(2027, 3, 28, 0, 30), DateTime(2027, 3, 28, 1, 30)},
                            {DateTime(2027, 3, 28, 1, 30), DateTime(2027, 3, 28, 3, 30)}}) {
    EXPECT_EQ(clock.ToLocal(utc), local);
    EXPECT_EQ(clock.ToUtc(local), utc);
    // A time that is already UTC must pass through unchanged; taken for local, it would be shifted
    // a second time.
    EXPECT_EQ(clock.ToUtc(clock.ToUtc(local)), utc);
  }
  EXPECT_TRUE(clock.ToUtc(DateTime()).IsEmpty());
}

TEST(DesktopDevice, KeepsItsIdAndReadsTheLocale) {
  const TempFolder folder, other;
  // Two devices made one after the other on the same folder must agree, so the id has to come from
  // the folder and not from the object.
  EXPECT_EQ(DesktopDevice(folder.Path()).DeviceId(), DesktopDevice(folder.Path()).DeviceId());
  EXPECT_NE(DesktopDevice(folder.Path()).DeviceId(), DesktopDevice(other.Path()).DeviceId());

  for (auto [locale, language] : {std::pair{"ru_RU.UTF-8", "ru"}, {"de@euro", "de"}, {"C.UTF-8", "en"}}) {
    // LC_ALL goes before the other locale variables, so the machine's own language does not matter
    // here.
    const ScopedVariable variable("LC_ALL", locale);
    EXPECT_EQ(DesktopDevice(folder.Path()).SystemLanguage(), language);
  }
}

TEST(DesktopDevice, HandsOverLinksUntouchedAndNothingElse) {
  const TempFolder folder;
  // The search path holds nothing but this empty folder, so no real browser is opened and the
  // first OpenLink fails for want of a program.
  const ScopedVariable path("PATH", folder.Path());
  DesktopDevice device(folder.Path());
  // A shell would run $(id) and cut the link at the semicolon, so it arrives whole only if it is
  // passed as one argument with no shell between.
  const std::string link = "https://example.org/?a=$(id); b";
  EXPECT_FALSE(device.OpenLink(link));

  ASSERT_TRUE(Files::Write(folder.Path("xdg-open"), "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n"));
  chmod(folder.Path("xdg-open").c_str(), 0700);
  // The program exists by now, so these are refused for what they are.
  for (const char* bad : {"", "--help", "/bin/sh", "file:///etc/passwd"})
    EXPECT_FALSE(device.OpenLink(bad)) << bad;
  EXPECT_TRUE(device.OpenLink(link));

  const auto opened = [&] { return Files::Read(folder.Path("xdg-open.log")).value_or(""); };
  // The program may write its log after OpenLink has returned, so the test polls, for about 20
  // seconds at most.
  for (int tries = 0; tries < 20'000 && opened().empty(); ++tries) usleep(1000);
  EXPECT_EQ(opened(), "[" + link + "]");
}

}  // namespace
}  // namespace bw
