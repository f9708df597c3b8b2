/*
 * Tests the store of finished paintings on disk, both directly through PaintCache and through
 * whole display launches that use it. Each test points XDG_CACHE_HOME at a temporary folder, so
 * the displays and the caches made by hand share one place. Between calls the tests change
 * drawings, damage files or delete folders, then check that a lookup gives the right pixels or
 * misses, and that painting again refills the store. BeginStart and EndStart bracket the lookups
 * of one launch, whose names are kept in a list for the next.
 */
#include "platform/desktop/graphics/paint_cache.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "platform/desktop/desktop_display.h"
#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace bw {
namespace {

// Gives each pixel its own value, so a shifted or reordered row cannot compare equal: at 30 by 20
// they run from 0xff000000 to 0xff000257. The index would spill into the alpha byte from 2^24
// pixels on.
Bitmap Striped(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
    bitmap.pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i);
  return bitmap;
}

// Colours written as "#rrggbb" give files of equal length, so a change of colour cannot be told by
// file size.
std::string Square(const std::string& colour) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' "
         "fill='" +
         colour + "'/></svg>";
}

class PaintCacheTest : public testing::Test {
 protected:
  // The old value is copied before setenv, which may invalidate the pointer that getenv returned.
  // An empty optional records that the variable was unset, so the destructor can unset it again
  // rather than leave it empty.
  PaintCacheTest() {
    const char* old = std::getenv("XDG_CACHE_HOME");
    if (old) _oldCacheHome = old;
    setenv("XDG_CACHE_HOME", cacheHome.Path().c_str(), 1);
  }
  ~PaintCacheTest() override {
    _oldCacheHome ? setenv("XDG_CACHE_HOME", _oldCacheHome->c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  }

  // What a launch of the game shows of the drawing in that file.
  static std::uint32_t Shown(const std::string& path, OffscreenOpening opening) {
    // A new display for each call, so whatever carries over from one launch to the next comes from
    // the disk.
    const std::unique_ptr<Display> display = MakeOffscreenDisplay(16, 16, opening);
    const PicturePtr picture = display->LoadPicture(path);
    DrawList frame;
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
      frame.vertices.push_back({uv * 16, uv, {1, 1, 1, 1}});
    frame.indices = {0, 1, 2, 0, 2, 3};
    frame.batches.push_back({.picture = picture.get(), .clip = {{}, {16, 16}}, .indexCount = 6});
    // The pixel at column 8, row 8, index 136, is well inside the square and away from smoothed
    // edges; the mask drops alpha.
    return display->Capture(frame).pixels[8 * 16 + 8] & 0xffffff;
  }

  TempFolder cacheHome;
  TempFolder assets;
  // Built from cacheHome, so it must be declared after it. It has to name the folder that the
  // displays use, which a test below compares.
  std::string folder = cacheHome.Path("bramblewick/paintings");

 private:
  std::optional<std::string> _oldCacheHome;
};

TEST_F(PaintCacheTest, FindsAPaintingOnlyByAllThatItWasMadeFrom) {
  PaintCache cache(folder);
  const Bitmap painted = Striped(30, 20);
  EXPECT_FALSE(cache.Find("drawing", 30, 20));
  cache.Keep("drawing", 30, 20, painted);

  // A second cache on the same folder holds nothing in memory from the first, so the painting must
  // come from its file.
  const std::optional<Bitmap> found = PaintCache(folder).Find("drawing", 30, 20);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pixels, painted.pixels);
  // Each of these three differs from what was kept in one respect: the source, the width or the
  // height.
  EXPECT_FALSE(cache.Find("drawing, changed", 30, 20));
  EXPECT_FALSE(cache.Find("drawing", 31, 20));
  EXPECT_FALSE(cache.Find("drawing", 30, 21));
}

TEST_F(PaintCacheTest, DistrustsADamagedFileAndOutlivesItsFolder) {
  PaintCache cache(folder);
  cache.Keep("drawing", 30, 20, Striped(30, 20));
  // With a single file in the folder, the first name listed is surely the painting.
  ASSERT_EQ(Files::List(folder).size(), 1u);
  const std::string file = Files::Join(folder, Files::List(folder)[0]);
  const std::string whole = *Files::Read(file);

  for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(0, 10), std::string()}) {
    // The temporary stream closes at the end of the statement, so the damage is on disk before
    // Find reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_FALSE(cache.Find("drawing", 30, 20)) << damaged.size() << " bytes";
  }
  std::string flipped = whole;
  // One flipped bit leaves the length as it was, so only a check of the contents can notice.
  flipped[flipped.size() / 2] ^= 1;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << flipped;
  EXPECT_FALSE(cache.Find("drawing", 30, 20));

  ASSERT_TRUE(Files::Remove(folder));
  EXPECT_FALSE(cache.Find("drawing", 30, 20));
  // Keep has to make the folder again, as nothing else here does.
  cache.Keep("drawing", 30, 20, Striped(30, 20));
  EXPECT_TRUE(cache.Find("drawing", 30, 20));
}

// A window opened at once reads ahead what the last start painted.
TEST_F(PaintCacheTest, ALaunchAfterTheArtChangedShowsTheNewArt) {
  for (const OffscreenOpening opening : {OffscreenOpening::AtFirstFrame, OffscreenOpening::AtOnce}) {
    const std::string path = assets.Path("square.svg");
    std::ofstream(path, std::ios::trunc) << Square("#ff0000");
    // The first launch has to paint and the second can use what it kept; both must show the same.
    // In the second round the cache still holds the blue square from the first, while the file is
    // red again.
    EXPECT_EQ(Shown(path, opening), 0xff0000u);
    EXPECT_EQ(Shown(path, opening), 0xff0000u);
    const std::string cached = Files::Join(Files::UserCacheFolder("bramblewick"), "paintings");
    EXPECT_EQ(cached, folder);
    EXPECT_FALSE(Files::List(cached).empty());

    std::ofstream(path, std::ios::trunc) << Square("#0000ff");
    EXPECT_EQ(Shown(path, opening), 0x0000ffu);
    // Takes away the parent folders as well, so the next launch must paint and build the whole
    // path anew.
    ASSERT_TRUE(Files::Remove(cacheHome.Path()));
    EXPECT_EQ(Shown(path, opening), 0x0000ffu);
    EXPECT_FALSE(Files::List(cached).empty());
  }
}

// What was read ahead is checked as any other painting: a changed drawing or a damaged file is painted
// again. A list that was tampered with is passed over, and a deleted folder only means painting again.
TEST_F(PaintCacheTest, AStartReadsAheadOnlyWhatItCanTrust) {
  const Bitmap drawing = Striped(30, 20);
  {
    PaintCache first(folder);
    first.BeginStart();
    for (const std::string source : {"drawing", "other drawing"}) {
      EXPECT_FALSE(first.Find(source, 30, 20));
      first.Keep(source, 30, 20, drawing);
    }
    first.EndStart();
  }
  const std::string list = Files::Join(folder, "first-frame.list");
  ASSERT_TRUE(Files::Read(list));
  // The list has a name of 64 characters and a line break for each painting, in the order kept.
  // The second name thus starts at 65 and belongs to "other drawing".
  const std::string other = Files::Join(folder, Files::Read(list)->substr(65, 64));
  std::string damaged = *Files::Read(other);
  damaged[damaged.size() / 2] ^= 1;
  std::ofstream(other, std::ios::binary | std::ios::trunc) << damaged;

  PaintCache second(folder);
  second.BeginStart();
  // The misses come first, to show that they don't use up or spoil the painting read ahead for the
  // right source and size.
  EXPECT_FALSE(second.Find("drawing, changed", 30, 20));
  EXPECT_FALSE(second.Find("drawing", 31, 20));
  const std::optional<Bitmap> found = second.Find("drawing", 30, 20);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pixels, drawing.pixels);
  EXPECT_FALSE(second.Find("other drawing", 30, 20));
  second.EndStart();
  // Finding must go on working once the start is over.
  EXPECT_TRUE(second.Find("drawing", 30, 20));

  // A path leading out of the folder, a line of the right length but made of "g", an empty line
  // and a stray byte. The painting itself is intact and must still be found.
  std::ofstream(list, std::ios::trunc) << "../../etc/passwd\n" << std::string(64, 'g') << "\n\n\xff";
  PaintCache tampered(folder);
  tampered.BeginStart();
  EXPECT_TRUE(tampered.Find("drawing", 30, 20));
  tampered.EndStart();

  PaintCache deleted(folder);
  // Removed after the cache was made but before its start, so the folder vanishes under a live
  // cache. Keep and EndStart must then write both the painting and the list again.
  ASSERT_TRUE(Files::Remove(folder));
  deleted.BeginStart();
  EXPECT_FALSE(deleted.Find("drawing", 30, 20));
  deleted.Keep("drawing", 30, 20, drawing);
  deleted.EndStart();
  EXPECT_TRUE(Files::Read(list));
  EXPECT_TRUE(PaintCache(folder).Find("drawing", 30, 20));
}

}  // namespace
}  // namespace bw
