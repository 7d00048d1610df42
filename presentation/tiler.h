#pragma once
// Tiler: one tile of a tiled marking (the squares an item may move to, a reorganisation area).
// It shows one sprite of its list, chosen by which of its neighbours are present, and fades out
// and deletes itself when its kind of marking is taken away.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/render/sprite.h"

class Tiler : public engine::Cloneable<Tiler> {
 public:
  enum class Type : int { Unspecified = 0, MovementSpace = 1, SpecialReorganizationArea = 2 };

  Type type = Type::Unspecified;
  /// Indexed by tile number; a number past the end shows the last one.
  std::vector<engine::SpritePtr> sprites;
  /// Seconds of the fade before the tile deletes itself.
  float fadeTime = 0.15f;

  /// Every woken tile; the fades walk this list rather than the scene.
  static std::vector<Tiler*> allTilers;

  ~Tiler() override;

  void SetTile(int num);
  /// Picks the sprite from the neighbours that are tiles too (half a unit from one unit away,
  /// in any direction): up 1, down 2, left 4, right 8.
  void SetTile();
  [[nodiscard]] int tileNumber() const { return tileNumber_; }
  [[nodiscard]] bool isFading() const { return fading_; }
  /// Fades out and deletes every live tile of the type; a tile already fading carries on.
  static void FadeAllTilers(Type type);

 protected:
  void Awake() override { allTilers.push_back(this); }

 private:
  engine::Coroutine FadeOut();
  int tileNumber_ = -1;
  bool fading_ = false;
};
