#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <vector>

#include "boot/installation.h"
#include "engine/services.h"
#include "harness/simulation.h"
#include "journeys/campaign.h"
#include "journeys/saved_store.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/temp_folder.h"
#include "support/game_test.h"

namespace bw {
namespace {

// A folder on a small file system of its own, which can be filled to the last byte. Where mounting one is not
// allowed, the limit on the size of this process's files stands in for it: while "full", no file may grow.
class SmallDisk {
 public:
  explicit SmallDisk(std::string folder) : _folder(std::move(folder)) {
    Files::MakeFolders(_folder);
    _mounted =
        mount("bramblewick", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0700") == 0;
  }
  ~SmallDisk() {
    Free();
    if (_mounted) umount2(_folder.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  const std::string& Folder() const { return _folder; }
  // Without a file system of its own, no store can even be opened while it is full.
  bool CanStartWhileFull() const { return _mounted; }

  void Fill() {
    if (!_mounted) {
      getrlimit(RLIMIT_FSIZE, &_usualLimit);
      _usualSignal = signal(SIGXFSZ, SIG_IGN);
      const rlimit none{0, _usualLimit.rlim_max};
      setrlimit(RLIMIT_FSIZE, &none);
      _full = true;
      return;
    }
    const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    const std::vector<char> block(1 << 16, 'x');
    for (size_t size = block.size(); size > 0; size /= 4) {
      while (write(file, block.data(), size) > 0) continue;
    }
    close(file);
    _full = true;
  }

  // Reads what the folder holds, as another program could while the disk is full.
  uint64_t Read(const std::function<uint64_t()>& read) {
    if (_mounted || !_full) return read();
    setrlimit(RLIMIT_FSIZE, &_usualLimit);
    const uint64_t result = read();
    const rlimit none{0, _usualLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    return result;
  }

  void Free() {
    if (!std::exchange(_full, false)) return;
    if (_mounted) {
      unlink(Filler().c_str());
      return;
    }
    setrlimit(RLIMIT_FSIZE, &_usualLimit);
    signal(SIGXFSZ, _usualSignal);
  }

 private:
  std::string Filler() const { return Files::Join(_folder, "filler"); }

  std::string _folder;
  bool _mounted = false;
  bool _full = false;
  rlimit _usualLimit{};
  sighandler_t _usualSignal = SIG_DFL;
};

class FullDisk : public GameTest {
 protected:
  FullDisk() { options.dataFolder = disk.Folder(); }

  void Start() {
    StartGame();
    campaign = std::make_unique<Campaign>(*game);
  }
  void WinALevel() {
    const int won = campaign->LevelsWon();
    while (campaign->LevelsWon() == won) campaign->Step();
    while (!campaign->Run("state").GetStrings("windows").empty()) campaign->Step();
  }
  uint64_t OnDisk() {
    return disk.Read([&] { return DigestOnDisk(StorePath(disk.Folder())); });
  }
  // A save is written on the store's thread, and may still be under way, the longer when it is the one that
  // empties the log. What is in memory must reach the disk within a second or two, with no flush of ours.
  uint64_t OnDiskOnceWritten() {
    uint64_t onDisk = OnDisk();
    for (int waits = 0; waits < 200 && onDisk != DigestOf(GetStore()); ++waits) {
      usleep(10'000);
      onDisk = OnDisk();
    }
    return onDisk;
  }

  TempFolder scratch;
  SmallDisk disk{scratch.Path("data")};
  std::unique_ptr<Campaign> campaign;
};

TEST_F(FullDisk, IsReportedAndDamagesNothing) {
  Start();
  ASSERT_NO_FATAL_FAILURE(WinALevel());
  const uint64_t firstSave = OnDiskOnceWritten();
  EXPECT_EQ(firstSave, DigestOf(GetStore()));

  disk.Fill();
  ASSERT_NO_FATAL_FAILURE(WinALevel());
  ExpectError("Cannot save to");
  EXPECT_EQ(OnDisk(), firstSave);
  EXPECT_NE(DigestOf(GetStore()), firstSave);

  // What could not be saved waits for the next flush, which a pause brings.
  disk.Free();
  campaign->Run("pause");
  campaign->Run("resume");
  EXPECT_EQ(OnDiskOnceWritten(), DigestOf(GetStore()));
  const int won = campaign->LevelsWon();
  EXPECT_EQ(won, 2);

  disk.Fill();
  ASSERT_NO_FATAL_FAILURE(WinALevel());
  ExpectError("Cannot save to");
  const uint64_t secondSave = OnDisk();
  QuitGame();
  // The game's own diagnostic log cannot be written either, and says so.
  ExpectError("The diagnostic log was not saved");
  EXPECT_EQ(OnDisk(), secondSave);
  if (!disk.CanStartWhileFull()) disk.Free();
  Start();
  EXPECT_EQ(campaign->LevelsWon(), won);
  if (disk.CanStartWhileFull()) ExpectError("Cannot save to");
  disk.Free();
  ASSERT_NO_FATAL_FAILURE(WinALevel());
  EXPECT_EQ(OnDiskOnceWritten(), DigestOf(GetStore()));
  EXPECT_EQ(campaign->LevelsWon(), won + 1);
}

}  // namespace
}  // namespace bw
