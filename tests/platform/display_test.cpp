#include "platform/display.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <semaphore>
#include <sstream>

#include "platform/desktop/desktop_display.h"
#include "platform/desktop/graphics/japanese_phrases.h"
#include "platform/draw_list.h"
#include "platform/temp_folder.h"
#include "platform/text_style.h"

namespace bw {
namespace {

// A white square that counts how often it is painted, and can be held up.
struct CountedPicture : Picture {
  explicit CountedPicture(float side) { size = {side, side}; }

  Bitmap Paint(int width, int height) const override {
    gate.acquire();
    gate.release();
    ++paintings;
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xffffffff)};
  }

  mutable std::atomic<int> paintings = 0;
  mutable std::binary_semaphore gate{1};
};

// An opaque square of one colour.
struct SolidPicture : Picture {
  SolidPicture(float side, uint32_t rgb) : rgb(rgb) { size = {side, side}; }

  Bitmap Paint(int width, int height) const override {
    ++paintings;
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xff000000 | rgb)};
  }

  uint32_t rgb;
  mutable std::atomic<int> paintings = 0;
};

// Clear but for a checked square off its centre, which leaves clear margins of every width; with a `speck`,
// a nearly clear pixel in two opposite corners leaves it no margin at all.
struct MarginedPicture : Picture {
  MarginedPicture(float side, bool speck) : speck(speck) { size = {side, side}; }

  Bitmap Paint(int width, int height) const override {
    Bitmap bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0)};
    for (int y = height / 3; y < height * 3 / 4; ++y) {
      for (int x = width / 4; x < width * 5 / 6; ++x) {
        bitmap.pixels[static_cast<size_t>(y) * width + x] = (x + y) % 2 ? 0xffff0000 : 0xff0000ff;
      }
    }
    if (speck) bitmap.pixels.front() = bitmap.pixels.back() = 0x01010101;
    return bitmap;
  }

  bool speck;
};

std::string Svg(const std::string& content, const std::string& attributes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' " + attributes + ">" + content +
         "</svg>";
}

class DisplayTest : public testing::Test {
 protected:
  static constexpr float SIDE = 64;

  // Covers the display with the picture.
  static void Cover(DrawList& frame, DrawBatch batch, Color color = {}) {
    const int first = static_cast<int>(frame.vertices.size());
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
      frame.vertices.push_back({uv * SIDE, uv, color});
    if (batch.clip.Size() == Vec2()) batch.clip = {{}, {SIDE, SIDE}};
    batch.firstIndex = static_cast<int>(frame.indices.size());
    batch.indexCount = 6;
    for (const int corner : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + corner);
    frame.batches.push_back(batch);
  }

  static DrawList Showing(const PicturePtr& picture, float scale = 1) {
    DrawList frame;
    Cover(frame, {.picture = picture.get(), .scale = scale});
    return frame;
  }

  // Draws the picture over a quarter of the display: 0 at the top left, 1 top right, 2 bottom left, 3 bottom
  // right.
  static void InQuarter(DrawList& frame, const Picture& picture, int quarter) {
    const Vec2 origin{quarter % 2 * SIDE / 2, static_cast<float>(quarter / 2) * SIDE / 2};
    const int first = static_cast<int>(frame.vertices.size());
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
      frame.vertices.push_back({origin + uv * (SIDE / 2), uv, {}});
    frame.batches.push_back({.picture = &picture,
                             .clip = {{}, {SIDE, SIDE}},
                             .firstIndex = static_cast<int>(frame.indices.size()),
                             .indexCount = 6});
    for (const int corner : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + corner);
  }

  // The quarter's corners are where smoothing would reach a neighbour on a shared page.
  static void ExpectQuarter(const Bitmap& shot, int quarter, uint32_t rgb) {
    const int left = quarter % 2 * static_cast<int>(SIDE) / 2;
    const int top = quarter / 2 * static_cast<int>(SIDE) / 2;
    const int last = static_cast<int>(SIDE) / 2 - 1;
    for (const auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {last / 2, last / 2}}) {
      SCOPED_TRACE(testing::Message() << "quarter " << quarter);
      ExpectPixel(shot, left + x, top + y, rgb);
    }
  }

  static void ExpectPixel(const Bitmap& bitmap, int x, int y, uint32_t rgb) {
    for (const int shift : {16, 8, 0}) {
      EXPECT_NEAR(bitmap.pixels[y * bitmap.width + x] >> shift & 255, rgb >> shift & 255, 3)
          << x << ", " << y;
    }
  }

  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream(folder.Path(name)) << content;
    return folder.Path(name);
  }

  TempFolder folder;
  std::unique_ptr<Display> display = MakeOffscreenDisplay(SIDE, SIDE);
};

TEST_F(DisplayTest, BlendsAddsAndClips) {
  const PicturePtr halfRed =
      display->DecodePicture(Svg("<rect width='40' height='20' fill='red' opacity='.5'/>"));
  DrawList frame{.background = {0, 0, 1, 1}};
  Cover(frame, {.picture = halfRed.get(), .clip = {{0, 0}, {32, 32}}});
  Cover(frame, {.picture = halfRed.get(), .blend = Blend::Additive, .clip = {{32, 0}, {64, 32}}},
        {1, 1, 1, 0.5f});
  Cover(frame, {.clip = {{0, 32}, {32, 64}}}, {0, 1, 0, 0.5f});

  const Bitmap shot = display->Capture(frame);
  ExpectPixel(shot, 16, 16, 0x80007f);
  ExpectPixel(shot, 48, 16, 0x4000ff);
  ExpectPixel(shot, 16, 48, 0x00807f);
  ExpectPixel(shot, 48, 48, 0x0000ff);
}

// A window opened on a thread of its own is drawn in, painted for and captured on this one, and one that
// is never drawn in closes cleanly.
TEST_F(DisplayTest, AWindowOpenedAtOnceDrawsOnTheGameThread) {
  MakeOffscreenDisplay(SIDE, SIDE, OffscreenOpening::AtOnce).reset();
  display = MakeOffscreenDisplay(SIDE, SIDE, OffscreenOpening::AtOnce);
  const PicturePtr red = display->DecodePicture(Svg("<rect width='40' height='20' fill='red'/>"));
  DrawList frame{.background = {0, 0, 1, 1}};
  Cover(frame, {.picture = red.get(), .clip = {{0, 0}, {32, 64}}});
  for (int presented = 0; presented < 100 && (presented == 0 || display->IsLoading()); ++presented)
    display->Present(frame);
  EXPECT_FALSE(display->IsLoading());
  const Bitmap shot = display->Capture(frame);
  ExpectPixel(shot, 16, 32, 0xff0000);
  ExpectPixel(shot, 48, 32, 0x0000ff);
}

TEST_F(DisplayTest, ReadsSlicesAndPivotAndNamesAFaultyFile) {
  const PicturePtr picture =
      display->LoadPicture(Write("a.svg", Svg("", "data-slice='1 2 3 4' data-pivot='10 20'")));
  EXPECT_EQ(picture->size, (Vec2{40, 20}));
  EXPECT_EQ(picture->slice.bottom, 4);
  EXPECT_EQ(picture->pivot, (Vec2{-0.25f, -0.5f}));
  EXPECT_THAT([&] { display->LoadPicture(Write("sizeless.svg", "<svg stroke-width='3'/>")); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("sizeless.svg")));
}

TEST_F(DisplayTest, DownloadsAreDecodedButCannotReachFilesOrExhaustMemory) {
  const std::string path = folder.Path("red.png");
  display->Screenshot({.background = {1, 0, 0, 1}}, path);
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  const std::string png = bytes.str();
  ExpectPixel(display->Capture(Showing(display->DecodePicture(png))), 32, 32, 0xff0000);

  const std::string prying = Svg("<image width='40' height='20' href='file://" + path + "'/>");
  ExpectPixel(display->Capture(Showing(display->DecodePicture(prying))), 32, 32, 0x000000);

  const std::string hugeJpeg("\xff\xd8\xff\xc0\x00\x11\x08\xff\x00\xff\x00", 11);
  for (const std::string& bad :
       {std::string(), std::string("<html>404</html>"), png.substr(0, 50), hugeJpeg}) {
    EXPECT_EQ(display->DecodePicture(bad), nullptr);
  }
}

TEST_F(DisplayTest, AFrameDoesNotWaitForASlowPictureButACaptureDoes) {
  const auto picture = std::make_shared<CountedPicture>(20);
  picture->gate.acquire();
  display->Present(Showing(picture));
  EXPECT_TRUE(display->IsLoading());
  picture->gate.release();
  ExpectPixel(display->Capture(Showing(picture)), 32, 32, 0xffffff);
  EXPECT_FALSE(display->IsLoading());
}

TEST_F(DisplayTest, APopInPaintsOnce) {
  const auto picture = std::make_shared<CountedPicture>(20);
  for (int frame = 1; frame <= 22; ++frame)
    display->Present(Showing(picture, static_cast<float>(frame) / 20));
  display->Capture(Showing(picture));
  EXPECT_EQ(picture->paintings, 1);
}

TEST_F(DisplayTest, ForgetsTheLongestUnusedPicturesWhenMemoryRunsShort) {
  std::vector<std::shared_ptr<CountedPicture>> pictures;
  for (int i = 0; i < 16; ++i) {
    pictures.push_back(std::make_shared<CountedPicture>(1024));
    DrawList frame = Showing(pictures.back());
    Cover(frame, {.picture = pictures[0].get()});
    display->Capture(frame);
  }
  for (const int i : {0, 1, 15}) display->Capture(Showing(pictures[i]));
  EXPECT_EQ(pictures[0]->paintings, 1);
  EXPECT_EQ(pictures[1]->paintings, 2);
  EXPECT_EQ(pictures[15]->paintings, 1);
}

TEST_F(DisplayTest, PicturesThatSharePagesNeitherBleedNorLoseTheirPlaces) {
  // Small pictures share pages; drawn larger than painted, their edges are smoothed with what lies beside
  // them.
  const uint32_t colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
  std::vector<PicturePtr> small;
  DrawList frame;
  for (int quarter = 0; quarter < 4; ++quarter) {
    small.push_back(std::make_shared<SolidPicture>(10, colours[quarter]));
    InQuarter(frame, *small.back(), quarter);
  }
  const Bitmap shot = display->Capture(frame);
  for (int quarter = 0; quarter < 4; ++quarter) ExpectQuarter(shot, quarter, colours[quarter]);

  // More pictures than the pages hold, each drawn alone: the later take the places of the earlier.
  std::vector<std::shared_ptr<SolidPicture>> fillers;
  for (uint32_t i = 0; i < 64; ++i) {
    fillers.push_back(std::make_shared<SolidPicture>(178, 0x040404 * i));
    DrawList alone;
    InQuarter(alone, *fillers.back(), 0);
    display->Capture(alone);
  }
  // All drawn in one frame, those that lost their places come back, yet none takes the place of another
  // that the frame draws, so the next frame has nothing to paint.
  DrawList all;
  for (std::size_t i = 0; i < fillers.size(); ++i) InQuarter(all, *fillers[i], static_cast<int>(i % 4));
  const auto paintings = [&] {
    int sum = 0;
    for (const auto& filler : fillers) sum += filler->paintings;
    return sum;
  };
  display->Capture(all);
  const int painted = paintings();
  const Bitmap full = display->Capture(all);
  EXPECT_EQ(paintings(), painted);
  for (int quarter = 0; quarter < 4; ++quarter) ExpectQuarter(full, quarter, fillers[60 + quarter]->rgb);

  // A picture larger than a page has a texture of its own.
  const PicturePtr larger = std::make_shared<SolidPicture>(1200, 0x00ffff);
  DrawList next;
  InQuarter(next, *larger, 0);
  InQuarter(next, *small[0], 1);
  const Bitmap again = display->Capture(next);
  ExpectQuarter(again, 0, 0x00ffff);
  ExpectQuarter(again, 1, colours[0]);

  // A picture whose place went to another is painted again when it is drawn again.
  DrawList back;
  for (int quarter = 0; quarter < 4; ++quarter) InQuarter(back, *small[quarter], quarter);
  const Bitmap last = display->Capture(back);
  for (int quarter = 0; quarter < 4; ++quarter) ExpectQuarter(last, quarter, colours[quarter]);
}

// Triangles are cut down to the part of a picture that is not clear, a rectangle's two as one, and its
// texture holds only that part, on a shared page or, for a large picture, alone; what shows must be drawn as
// before.
TEST_F(DisplayTest, APictureCutToWhatShowsLooksAsIfWhole) {
  const auto turned = [](const Picture& picture, const std::vector<int>& indices) {
    DrawList frame{.background = {0.2f, 0.6f, 0.2f, 1}};
    const float turn = 0.5f;
    const Vec2 across{std::cos(turn) * 40, std::sin(turn) * 40};
    const Vec2 down{-across.y, across.x};
    const Vec2 corner{30, 2};
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
      frame.vertices.push_back({corner + across * uv.x + down * uv.y, uv, {1, 1, 1, 0.8f}});
    frame.indices = indices;
    // Painted much smaller than it is drawn, so that smoothing spreads each pixel wide.
    frame.batches.push_back(
        {.picture = &picture, .scale = 0.25f, .clip = {{}, {SIDE, SIDE}}, .indexCount = 6});
    return frame;
  };
  // Painted at a few pixels, at about 150 and at 600: the largest is too large to share a page, even cut.
  for (const float side : {16.0f, 400.0f, 2400.0f}) {
    const auto margined = std::make_shared<MarginedPicture>(side, false);
    const auto whole = std::make_shared<MarginedPicture>(side, true);
    for (const std::vector<int>& indices : {std::vector{0, 1, 2, 0, 2, 3}, std::vector{0, 1, 2, 2, 3, 0}}) {
      const Bitmap cut = display->Capture(turned(*margined, indices));
      const Bitmap uncut = display->Capture(turned(*whole, indices));
      int coloured = 0;
      for (std::size_t i = 0; i < cut.pixels.size(); ++i) {
        coloured += (cut.pixels[i] & 0xff00ff) != 0;
        for (const int shift : {16, 8, 0}) {
          ASSERT_NEAR(cut.pixels[i] >> shift & 255, uncut.pixels[i] >> shift & 255, 2)
              << "at " << i % cut.width << ", " << i / cut.width << " of a picture of " << side
              << " drawn as " << testing::PrintToString(indices);
        }
      }
      EXPECT_GT(coloured, 200);
    }
  }
}

// A display that opens at once loads the text libraries and finds the fonts on a thread of its own; text
// asked of it before any picture is set as a display that does all of that on the game's thread sets it.
TEST_F(DisplayTest, TextSetBesideTheOpeningWindowIsTheSameAsTextSetOnTheGameThread) {
  const std::unique_ptr<Display> atOnce = MakeOffscreenDisplay(SIDE, SIDE, OffscreenOpening::AtOnce);
  const Vec2 box{300, 130};
  for (const std::string text : {"Collect all the ripe tomatoes",
                                 "手数がなくなる前に熟したトマトを集めましょう", "اجمع كل الطماطم الناضجة"}) {
    const TypesetText aside = atOnce->Typeset(text, {.outline = 4}, box);
    const TypesetText here = display->Typeset(text, {.outline = 4}, box);
    EXPECT_EQ(aside.lines, here.lines) << text;
    EXPECT_EQ(aside.size, here.size) << text;
    EXPECT_EQ(aside.fontSize, here.fontSize) << text;
    EXPECT_EQ(aside.rightToLeft, here.rightToLeft) << text;
    ASSERT_TRUE(aside.picture && here.picture) << text;
    EXPECT_EQ(aside.picture->size, here.picture->size) << text;
  }
}

// A backdrop that covers a narrower screen is drawn in part, and only that part is kept in its texture;
// drawn in another part later it is painted again, whole. Each must look as the whole picture drawn past the
// screen's edges.
TEST_F(DisplayTest, ABackdropDrawnInPartLooksAsIfWhole) {
  // The square part of a picture of 256 that fills the display, drawn by the picture's
  // part or by the whole picture drawn past the edges.
  const auto drawn = [](const Picture& picture, Rect part, bool whole) {
    DrawList frame;
    const float zoom = SIDE / part.Size().x;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
      const Vec2 uv = whole ? corner : part.min + part.Size() * corner;
      frame.vertices.push_back({(uv - part.min) * zoom, uv, {}});
    }
    frame.indices = {0, 1, 2, 0, 2, 3};
    frame.batches.push_back({.picture = &picture,
                             .scale = SIDE / part.Size().x / 256,
                             .clip = {{}, {SIDE, SIDE}},
                             .indexCount = 6});
    return frame;
  };
  const auto expectSame = [](const Bitmap& shot, const Bitmap& expected, const char* what) {
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
      for (const int shift : {16, 8, 0}) {
        ASSERT_NEAR(shot.pixels[i] >> shift & 255, expected.pixels[i] >> shift & 255, 2)
            << what << " at " << i % shot.width << ", " << i / shot.width;
      }
    }
  };
  const auto inPart = std::make_shared<MarginedPicture>(256, true);
  const auto whole = std::make_shared<MarginedPicture>(256, true);
  // Both within its checked square, so that a part cut or placed wrong cannot hide in a clear margin.
  const Rect middle{{0.45f, 0.4f}, {0.75f, 0.7f}};
  const Rect wider{{0.3f, 0.4f}, {0.6f, 0.7f}};
  expectSame(display->Capture(drawn(*inPart, middle, false)), display->Capture(drawn(*whole, middle, true)),
             "the part");
  expectSame(display->Capture(drawn(*inPart, wider, false)), display->Capture(drawn(*whole, wider, true)),
             "a wider part");
}

TEST_F(DisplayTest, TextWrapsAndShrinksIntoItsBoxInEveryScript) {
  const Vec2 box{300, 130};
  for (const std::string text :
       {"Collect all the ripe tomatoes before the moves run out",
        "Соберите все спелые помидоры до конца ходов", "手数がなくなる前に熟したトマトを集めましょう",
        "이동 횟수가 끝나기 전에 토마토를 모으세요", "اجمع كل الطماطم الناضجة قبل أن تنفد الحركات"}) {
    const TypesetText set = display->Typeset(text, {.outline = 4}, box);
    EXPECT_GT(set.lines, 1) << text;
    EXPECT_LE(set.size.x, box.x) << text;
    EXPECT_LE(set.size.y, box.y) << text;
    EXPECT_GT(set.fontSize, 20) << text;
    EXPECT_EQ(set.rightToLeft, text.starts_with("ا"));
  }
  EXPECT_EQ(display->Typeset("Unbreakablelongword", {}, box).lines, 1);
  EXPECT_EQ(display->Typeset(" ", {}, box).picture, nullptr);
  EXPECT_NE(display->Typeset("bad \xff bytes", {}, box).picture, nullptr);
}

TEST_F(DisplayTest, AWideAndTallTextKeepsItsFarthestLetters) {
  const TypesetText set = display->Typeset(std::string(80, 'H') + std::string(40, '\n') + "H", {}, {});
  EXPECT_NEAR(set.picture->size.x, set.size.x, 30);
  EXPECT_NEAR(set.picture->size.y, set.size.y, 30);
}

TEST(JapanesePhrases, LinesMayBreakOnlyWherePhrasesEnd) {
  // "+" marks where a word joiner holds two letters together; everywhere else a line may break.
  const std::pair<const char*, const char*> cases[] = {
      {"お手伝いをしてコインをもらおう！", "お+手+伝+い+を+し+てコ+イ+ン+を+も+ら+お+う+！"},
      {"農場のお手伝い", "農+場+のお+手+伝+い"},
      {"10レベルクリア (0/10)", "10+レ+ベ+ル+ク+リ+ア (0/10)"},
      {"ゲームをシェア、友だちと", "ゲ+ー+ム+をシ+ェ+ア+、友+だ+ち+と"},
      {"Play on, Level 10!", "Play on, Level 10!"},
  };
  for (const auto& [text, expected] : cases) {
    std::string shown = KeepJapanesePhrasesWhole(text);
    for (std::size_t at; (at = shown.find("\u2060")) != std::string::npos;) shown.replace(at, 3, "+");
    EXPECT_EQ(shown, expected) << text;
  }
}

}  // namespace
}  // namespace bw
