#pragma once
// BackpackLook: how the backpack and every item shown in it look, authored once in
// content/config/backpack_look.json and shared: the outline pieces and their shimmer, the
// movement squares, the charge pips, the curse mark, the mana line, the creation burst and the
// four item materials. One per engine, kept on a template object.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

class Item2;
class ItemMovement;

class BackpackLook : public engine::Cloneable<BackpackLook> {
 public:
  /// The look, read from the content the first time an engine asks; a missing or malformed file
  /// is logged (with the key at fault) and leaves the look bare.
  [[nodiscard]] static const BackpackLook& Get();

  /// Every outline piece's sprites: 16 tiles per frame of the shimmer.
  std::vector<engine::SpritePtr> outlineSprites;
  /// The movement squares, indexed by border tile number.
  std::vector<engine::SpritePtr> movementSquareSprites;
  /// Index 0 empty, 1 full.
  std::vector<engine::SpritePtr> chargesSprites;
  engine::SpritePtr curseSymbol;
  engine::Color manaLineColor = engine::Color::white();
  float manaLineWidth = 0.1f;
  engine::Color creationParticlesColor = engine::Color::white();
  int creationParticlesBurst = 10;
  float creationParticlesLifetime = 0.5f;
  float creationParticlesSpeed = 1;
  engine::MaterialPtr defaultItemMaterial, defaultCarvingMaterial, defaultTreatMaterial, defaultBlessingMaterial;

  /// The templates every item shares: one border tile, one outline group, one outline piece, the
  /// creation burst; made with the look.
  engine::Ref<engine::GameObject> itemBackgroundBorderPrefab;
  engine::Ref<engine::GameObject> itemHighlightParentPrefab;
  engine::Ref<engine::GameObject> itemHighlightPrefab;
  engine::Ref<engine::GameObject> itemCreationParticlesPrefab;

  /// Gives a new item template what every item shown in the backpack carries: the holders of its
  /// border tiles and outlines (the tiles behind the picture, the outline in front), the shared
  /// templates, its charge pips and, for a curse, its mark.
  void GiveTemplateValues(ItemMovement& movement, const Item2& item) const;

 private:
  void Read();
  void MakeTemplates();
};
