/*
 * Checks that JoinBatches merges batches of the same picture without changing what is seen. Quads
 * are laid out along a line, each 10 wide and first in a batch of its own; after joining, Drawn
 * turns the list back into pictures and left edges for comparison. A quad may move to an earlier
 * batch only if it overlaps nothing drawn in between and has the same clip.
 */
#include <gmock/gmock.h>

#include "engine/render/canvas.h"
#include "platform/picture.h"

namespace bw {
namespace {

struct Blank : Picture {
  // Nothing is painted here: A and B are told apart by address alone.
  Bitmap Paint(int width, int height) const override { return {width, height, {}}; }
};

const Blank A;
const Blank B;
constexpr Rect SCREEN{{0, 0}, {100, 100}};

// A quad from x to x + 10, in a batch of its own.
void AddQuad(DrawList& frame, const Picture& picture, float x, Rect clip = SCREEN) {
  // Taken before the corners are added, because indices count from the start of the shared vertex
  // list. The second quad gets 4, 5, 6, 4, 6, 7.
  const int first = static_cast<int>(frame.vertices.size());
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}}) {
    frame.vertices.push_back({{x + corner.x, corner.y}, corner / 10, {1, 1, 1, 1}});
  }
  frame.batches.push_back({.picture = &picture,
                           .clip = clip,
                           .firstIndex = static_cast<int>(frame.indices.size()),
                           .indexCount = 6});
  for (const int corner : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + corner);
}

// Each batch as its picture and the left edges of its quads, in drawing order.
std::vector<std::pair<const Picture*, std::vector<float>>> Drawn(const DrawList& frame) {
  std::vector<std::pair<const Picture*, std::vector<float>>> drawn;
  for (const DrawBatch& batch : frame.batches) {
    std::vector<float> lefts;
    // Six indices make a quad, and the first of them is its left top corner. Reading through the
    // indices keeps this right after joining, which has to bring the indices of one batch
    // together.
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
      lefts.push_back(frame.vertices[frame.indices[i]].position.x);
    }
    drawn.emplace_back(batch.picture, lefts);
  }
  return drawn;
}

TEST(JoinBatches, JoinsOnlyAcrossWhatItDoesNotOverlap) {
  using Drawing = std::vector<std::pair<const Picture*, std::vector<float>>>;
  struct Case {
    const char* what;
    std::vector<std::pair<const Picture*, float>> quads;
    Drawing expected;
  };
  // Touching edges are no overlap, so A at 20 may pass B at 10. A at 12 covers part of B, which
  // reaches 15, and stays behind it. In the last case A at 40 passes B, but A at 20 lies on B and
  // needs a new batch.
  const Case cases[] = {
      {"a row of pieces that touch",
       {{&A, 0}, {&B, 10}, {&A, 20}, {&B, 30}},
       {{&A, {0, 20}}, {&B, {10, 30}}}},
      {"a piece over its neighbour", {{&A, 0}, {&B, 5}, {&A, 12}}, {{&A, {0}}, {&B, {5}}, {&A, {12}}}},
      {"over a piece that came between", {{&A, 0}, {&B, 30}, {&A, 35}}, {{&A, {0}}, {&B, {30}}, {&A, {35}}}},
      {"past one piece, and the next after it",
       {{&A, 0}, {&B, 20}, {&A, 40}, {&B, 45}},
       {{&A, {0, 40}}, {&B, {20, 45}}}},
      {"over a piece, once its kind has moved back",
       {{&A, 0}, {&B, 20}, {&A, 40}, {&A, 20}},
       {{&A, {0, 40}}, {&B, {20}}, {&A, {20}}}},
  };
  for (const Case& test : cases) {
    DrawList frame;
    for (const auto& [picture, x] : test.quads) AddQuad(frame, *picture, x);
    const std::size_t indices = frame.indices.size();
    JoinBatches(frame);
    EXPECT_EQ(Drawn(frame), test.expected) << test.what;
    // Joining may reorder indices but must neither lose nor repeat a quad.
    EXPECT_EQ(frame.indices.size(), indices) << test.what;
  }
}

TEST(JoinBatches, KeepsApartWhatIsClippedOtherwise) {
  DrawList frame;
  AddQuad(frame, A, 0);
  AddQuad(frame, B, 20);
  // It overlaps nothing and shares the first quad's picture, so only the clip keeps it apart.
  AddQuad(frame, A, 40, {{0, 0}, {50, 100}});
  JoinBatches(frame);
  EXPECT_EQ(frame.batches.size(), 3u);
}

}  // namespace
}  // namespace bw
