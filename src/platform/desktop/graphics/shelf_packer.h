#pragma once

#include <optional>
#include <vector>

namespace bw {

// Finds room for rectangles in a square page and takes them back, for many small pictures that share one
// texture. The page is cut into shelves, rows each as tall as the first rectangle that opened it, and a
// shelf is filled from the left; what is given back is used again, and a shelf that empties joins its
// empty neighbours, so that a page can be refilled with pictures of other sizes.
class ShelfPacker {
 public:
  struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  explicit ShelfPacker(int side);

  // Nothing when there is no room left, or the rectangle is larger than the page.
  std::optional<Place> Take(int width, int height);
  // Gives back a place that Take gave.
  void Give(const Place& place);
  bool IsEmpty() const { return _taken == 0; }

 private:
  struct Span {
    int x = 0;
    int width = 0;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    // Free stretches, left to right, none touching another.
    std::vector<Span> free;

    bool IsEmpty(int side) const { return free.size() == 1 && free[0].width == side; }
  };

  std::optional<Place> TakeFrom(Shelf& shelf, int width, int height);
  void JoinEmptyShelves();

  int _side;
  // Top to bottom; below the last lies the page's unused part.
  std::vector<Shelf> _shelves;
  int _taken = 0;
};

}  // namespace bw
