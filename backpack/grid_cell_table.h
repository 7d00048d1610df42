#pragma once
// The static table behind GridObject: which grid objects are registered at each cell.
#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/math.h"

class GridObject;

// The cells in one flat array over the rectangle in use so far, which only grows: a lookup is an
// index computation, and the backpack and the town each occupy a small block of it.
class GridCellTable {
 public:
  /// Cells are stored shifted by this, so that negative cells index the table too.
  static constexpr int kOffset = 300;

  std::span<GridObject* const> At(engine::Vector2Int cell) const noexcept {
    const int x = cell.x + kOffset - originX_;
    const int y = cell.y + kOffset - originY_;
    if (cell.x + kOffset < 0 || cell.y + kOffset < 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return cells_[size_t(x) * size_t(height_) + size_t(y)];
  }

  void Add(engine::Vector2Int cell, GridObject* object) { Slot(cell).push_back(object); }

  /// The steps t in [0, length) at which start + t * step lies inside the table's rectangle.
  int StepsInside(engine::Vector2Int start, engine::Vector2Int step, int length) const noexcept {
    if (width_ == 0) return 0;
    int first = 0, last = length;  // the walk is inside for t in [first, last)
    auto clip = [&](int from, int delta, int lo, int hi) {  // keep lo <= from + t * delta < hi
      if (delta == 0) {
        if (from < lo || from >= hi) last = 0;
        return;
      }
      // The first and last t inside, by ceiling and floor division.
      auto ceilDiv = [](int a, int b) { return a / b + ((a % b != 0) && ((a < 0) == (b < 0))); };
      auto floorDiv = [](int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
      int tLo = delta > 0 ? ceilDiv(lo - from, delta) : ceilDiv(hi - 1 - from, delta);
      int tHi = delta > 0 ? floorDiv(hi - 1 - from, delta) : floorDiv(lo - from, delta);
      first = std::max(first, tLo);
      last = std::min(last, tHi + 1);
    };
    clip(start.x + kOffset, step.x, originX_, originX_ + width_);
    clip(start.y + kOffset, step.y, originY_, originY_ + height_);
    return first == 0 ? std::max(0, last) : (first < last ? length : 0);
  }

  void Remove(engine::Vector2Int cell, GridObject* object) {
    const int x = cell.x + kOffset - originX_;
    const int y = cell.y + kOffset - originY_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto& list = cells_[size_t(x) * size_t(height_) + size_t(y)];
    if (auto it = std::find(list.begin(), list.end(), object); it != list.end()) list.erase(it);
  }

 private:
  std::vector<GridObject*>& Slot(engine::Vector2Int cell) {
    const int ox = cell.x + kOffset, oy = cell.y + kOffset;  // both >= 0: callers bound them
    if (width_ == 0) {
      originX_ = ox;
      originY_ = oy;
      Resize(ox, oy, 1, 1);
    } else if (ox < originX_ || oy < originY_ || ox >= originX_ + width_ || oy >= originY_ + height_) {
      // Grow with slack on the side that overflowed, so a growing bag re-lays the table rarely.
      int lowX = originX_, lowY = originY_, highX = originX_ + width_, highY = originY_ + height_;
      if (ox < lowX) lowX = std::max(0, ox - 4);
      if (oy < lowY) lowY = std::max(0, oy - 4);
      if (ox >= highX) highX = ox + 5;
      if (oy >= highY) highY = oy + 5;
      Resize(lowX, lowY, highX - lowX, highY - lowY);
    }
    return cells_[size_t(ox - originX_) * size_t(height_) + size_t(oy - originY_)];
  }

  void Resize(int newOriginX, int newOriginY, int newWidth, int newHeight) {
    std::vector<std::vector<GridObject*>> grown(size_t(newWidth) * size_t(newHeight));
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) {
        const int nx = x + originX_ - newOriginX, ny = y + originY_ - newOriginY;
        grown[size_t(nx) * size_t(newHeight) + size_t(ny)] = std::move(cells_[size_t(x) * size_t(height_) + size_t(y)]);
      }
    }
    cells_ = std::move(grown);
    originX_ = newOriginX;
    originY_ = newOriginY;
    width_ = newWidth;
    height_ = newHeight;
  }

  std::vector<std::vector<GridObject*>> cells_;
  int originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
};
