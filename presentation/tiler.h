#pragma once
// Tiler: one square of a tiled marking (the squares an item may move to, a reorganisation area,
// the town's build grid and a structure's reach). It shows the sprite of its list that joins
// the squares beside it, and leaves through its animator's "fadeOutDelete" when its kind of
// marking is taken away.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

class Tiler : public engine::Cloneable<Tiler> {
 public:
  enum class Type : int { Unspecified = 0, MovementSpace = 1, SpecialReorganizationArea = 2 };

  /// Two squares closer than this in local x and y stand on one cell.
  static constexpr float kNeighbourTolerance = 0.5f;

  /// Indexed by tile number; a number past the end shows the last one.
  std::vector<engine::SpritePtr> sprites;
  Type type = Type::Unspecified;

  /// Every woken tiler.
  static std::vector<Tiler*> tilers;

  ~Tiler() override;

  /// Shows the tile that joins the tilers one unit up, down, left and right.
  void SetTile();
  void SetTile(int num);
  [[nodiscard]] int tileNumber() const { return tileNumber_; }
  /// The tile joining the neighbours present: 15 alone, 14 surrounded.
  [[nodiscard]] static int GetTileNumber(bool up, bool down, bool left, bool right) noexcept;
  /// Another live tiler's local position lies within the tolerance of `position`.
  [[nodiscard]] static bool TilerTileHere(engine::Vector2 position, const engine::Transform* thisTile);
  /// Every tiler of the type (all of them for `Unspecified`) plays "fadeOutDelete"; one on a
  /// hidden object, which could never play it, goes at once.
  static void FadeAllTilers(Type type);

 protected:
  void Awake() override { tilers.push_back(this); }

 private:
  int tileNumber_ = -1;
};
