#pragma once
// npcOutfit: one part of a randomly dressed townsperson's clothes (a head, arms, a body or a
// hat): its variants, each serving some facings and movements with its frames. Authored as JSON
// under content/town_people/outfits/, one part a file.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

class npcOutfit {
 public:
  enum class Type : int { Head, Arms, Body, Hat };
  enum class Direction : int { Unspecified, Front, Back, Side, Left, Right };
  enum class Animation : int { Unspecified, Idle, Walk };

  struct SpriteAndOffset {
    engine::SpritePtr sprite;
    /// On body frames: how far the body bobs in this frame.
    engine::Vector2 offset;
  };

  struct Outfit {
    std::vector<Direction> directions;
    std::vector<Animation> animations;
    /// At least one.
    std::vector<SpriteAndOffset> spriteFrames;
  };

  Type type = Type::Head;
  /// In priority order.
  std::vector<Outfit> outfits;

  [[nodiscard]] static bool CorrectDirection(const std::vector<Direction>& directions, Direction direction);
  [[nodiscard]] static bool CorrectAnimation(const std::vector<Animation>& animations, Animation animation);
  [[nodiscard]] static bool MatchingDirection(const Outfit& outfit, Animation animation, Direction direction);

  /// A part as authored; a fault throws, naming the field.
  [[nodiscard]] static std::shared_ptr<const npcOutfit> Read(const engine::OrderedJson& json);
  /// Every part in the folder, in file name order; a file that cannot be read is logged and left out.
  [[nodiscard]] static std::vector<std::shared_ptr<const npcOutfit>> LoadFolder(const std::filesystem::path& folder);
};

using npcOutfitPtr = std::shared_ptr<const npcOutfit>;
