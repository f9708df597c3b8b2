#include "platform/desktop/graphics/shelf_packer.h"

#include <algorithm>

namespace bw {
namespace {

// Shelves come in heights a few pixels apart, so that pictures of nearly one height share them.
constexpr int SHELF_STEP = 8;
// A shelf more than this many times as tall as a picture would waste most of its room on it, unless it is
// empty and nothing else is left.
constexpr int TALLEST_FIT = 2;

}  // namespace

ShelfPacker::ShelfPacker(int side) : _side(side) {}

std::optional<ShelfPacker::Place> ShelfPacker::Take(int width, int height) {
  if (width <= 0 || height <= 0 || width > _side || height > _side) return std::nullopt;

  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    if (shelf.height < height || shelf.height > height * TALLEST_FIT) continue;
    if (std::ranges::none_of(shelf.free, [&](const Span& span) { return span.width >= width; })) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (best) return TakeFrom(*best, width, height);

  const int stepped = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  const int bottom = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (bottom + height <= _side) {
    _shelves.push_back({bottom, std::min(stepped, _side - bottom), {{0, _side}}});
    return TakeFrom(_shelves.back(), width, height);
  }

  // An empty shelf that is too tall gives the picture a shelf of its own height, and keeps the rest.
  const auto empty = std::ranges::find_if(
      _shelves, [&](const Shelf& shelf) { return shelf.height >= height && shelf.IsEmpty(_side); });
  if (empty == _shelves.end()) return std::nullopt;
  if (empty->height - stepped >= SHELF_STEP) {
    const Shelf rest{empty->y + stepped, empty->height - stepped, {{0, _side}}};
    empty->height = stepped;
    const auto split = _shelves.insert(empty + 1, rest) - 1;
    return TakeFrom(*split, width, height);
  }
  return TakeFrom(*empty, width, height);
}

std::optional<ShelfPacker::Place> ShelfPacker::TakeFrom(Shelf& shelf, int width, int height) {
  const auto span = std::ranges::find_if(shelf.free, [&](const Span& free) { return free.width >= width; });
  if (span == shelf.free.end()) return std::nullopt;
  const Place place{span->x, shelf.y, width, height};
  span->x += width;
  span->width -= width;
  if (span->width == 0) shelf.free.erase(span);
  ++_taken;
  return place;
}

void ShelfPacker::Give(const Place& place) {
  const auto shelf = std::ranges::find(_shelves, place.y, &Shelf::y);
  if (shelf == _shelves.end()) return;
  std::vector<Span>& free = shelf->free;
  auto next = std::ranges::upper_bound(free, place.x, {}, &Span::x);
  next = free.insert(next, {place.x, place.width});
  if (const auto after = next + 1; after != free.end() && next->x + next->width == after->x) {
    next->width += after->width;
    free.erase(after);
  }
  if (next != free.begin()) {
    if (const auto before = next - 1; before->x + before->width == next->x) {
      before->width += next->width;
      free.erase(next);
    }
  }
  --_taken;
  if (shelf->IsEmpty(_side)) JoinEmptyShelves();
}

// Neighbouring empty shelves become one taller shelf, and empty shelves at the bottom go back to the page.
void ShelfPacker::JoinEmptyShelves() {
  std::vector<Shelf> joined;
  for (Shelf& shelf : _shelves) {
    if (!joined.empty() && joined.back().IsEmpty(_side) && shelf.IsEmpty(_side)) {
      joined.back().height += shelf.height;
    } else {
      joined.push_back(std::move(shelf));
    }
  }
  while (!joined.empty() && joined.back().IsEmpty(_side)) joined.pop_back();
  _shelves = std::move(joined);
}

}  // namespace bw
