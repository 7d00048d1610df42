// Serialisers of the backpack's components: the squares, the items' movement, the bag frame
// (which tells the hero on load), pouches, stacks and the sliding runes' arrows.
#include <string_view>
#include <utility>

#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "backpack/item_movement.h"
#include "backpack/modular_backpack.h"
#include "frontend/sliding_rune.h"
#include "frontend/sliding_rune_button.h"
#include "heroes/stackable_item.h"
#include "platform/render/sprite_renderer.h"
#include "saves/serializers/serializer_groups.h"

namespace serializers {
namespace {

// The pattern of all the structs here: Fields names each member once and leaves it to F what
// happens to the pair. The string is the key in the save and is independent of the member's C++
// name, so a member can be renamed, but changing the string cuts the link to existing saves.
struct GridSquareFields {
  template <class F>
  static void Fields(GridSquare& square, F& fields) {
    fields("isRunic", square.isRunic);
    fields("isPouch", square.isPouch);
    fields("containsItem", square.containsItem);
    fields("itemCountsAsEmpty", square.itemCountsAsEmpty);
    fields("itemPouch", square.itemPouch);
    // In this file only the squares and the item movement pass through EnabledFlag; the lists of
    // the other components do not include their enabled state.
    EnabledFlag(square, fields);
  }
};

// Holds references to objects and prefabs next to plain state such as the position and rotation
// outside the bag. A member missing from this list is not handled by it, so a new member that must
// survive a load needs its own line here.
struct ItemMovementFields {
  template <class F>
  static void Fields(ItemMovement& item, F& fields) {
    fields("mouseParticleSystem", item.mouseParticleSystem);
    fields("itemBackgroundBordersParent", item.itemBackgroundBordersParent);
    fields("itemHighlightBordersParent", item.itemHighlightBordersParent);
    fields("mousePreview", item.mousePreview);
    fields("cardPrefab", item.cardPrefab);
    fields("itemBackgroundBorderPrefab", item.itemBackgroundBorderPrefab);
    fields("itemHighlightParentPrefab", item.itemHighlightParentPrefab);
    fields("itemHighlightPrefab", item.itemHighlightPrefab);
    fields("timeToDisplayCard", item.timeToDisplayCard);
    fields("inGrid", item.inGrid);
    fields("itemCreationParticlesPrefab", item.itemCreationParticlesPrefab);
    fields("curseSymbol", item.curseSymbol);
    fields("mouseCurseSymbol", item.mouseCurseSymbol);
    fields("returnsToOutOfInventoryPosition", item.returnsToOutOfInventoryPosition);
    fields("outOfInventoryPosition", item.outOfInventoryPosition);
    fields("outOfInventoryRotation", item.outOfInventoryRotation);
    fields("seenBefore", item.seenBefore);
    fields("highestLeftGridPosition", item.highestLeftGridPosition);
    fields("wasRotated", item.wasRotated);
    fields("myParticles", item.myParticles);
    EnabledFlag(item, fields);
  }
};

struct ModularBackpackFields {
  template <class F>
  static void Fields(ModularBackpack& frame, F& fields) {
    // The frame's parts are listed as references. topRenderer matters beyond the picture, because
    // BagFrameHero works out the hero from the sprite it shows.
    fields("gridParent", frame.gridParent);
    fields("topRenderer", frame.topRenderer);
    fields("leftRenderer", frame.leftRenderer);
    fields("rightRenderer", frame.rightRenderer);
    fields("bottomRenderer", frame.bottomRenderer);
    fields("leftDecalRenderer", frame.leftDecalRenderer);
    fields("rightDecalRenderer", frame.rightDecalRenderer);
    fields("bottomDecalRenderer", frame.bottomDecalRenderer);
    fields("backgroundRenderer", frame.backgroundRenderer);
  }
};

struct ItemPouchFields {
  template <class F>
  static void Fields(ItemPouch& pouch, F& fields) {
    // The pouch's three pictures go through SpriteByName, unlike its prefabs and contents, which
    // are handed to F directly. A renamed sprite would therefore no longer match the name in an
    // existing save.
    SpriteByName("backgroundSprite", pouch.backgroundSprite, fields);
    fields("pouchPrefabs", pouch.pouchPrefabs);
    fields("pouchContents", pouch.pouchContents);
    fields("lastOpeningPosition", pouch.lastOpeningPosition);
    fields("itemsInside", pouch.itemsInside);
    SpriteByName("openSprite", pouch.openSprite, fields);
    SpriteByName("closedSprite", pouch.closedSprite, fields);
    fields("allowedTypes", pouch.allowedTypes);
  }
};

struct StackableItemFields {
  template <class F>
  static void Fields(StackableItem& stack, F& fields) {
    fields("amount", stack.amount);
    fields("combining", stack.combining);
    fields("real", stack.real);
  }
};

struct SlidingRuneFields {
  template <class F>
  static void Fields(SlidingRune& rune, F& fields) {
    // The rune lists its arrows, while each arrow's own list holds just its direction, so the link
    // is kept from the rune's side only.
    fields("slidingButtons", rune.slidingButtons);
  }
};

/// The arrow's way alone: what it belongs to is found again when it starts.
struct SlidingRuneButtonFields {
  template <class F>
  static void Fields(SlidingRuneButton& arrow, F& fields) {
    fields("direction", arrow.direction);
  }
};

}  // namespace

// Tells which hero a bag frame belongs to from its top picture, or -1 if that cannot be told.
// Since 0 is a real hero, callers have to test for -1 and not for zero.
int BagFrameHero(const ModularBackpack& frame) {
  // Hero numbers by the top sprite's name, its folder aside.
  static constexpr std::pair<std::string_view, int> kTops[] = {
      {"backpackTop", 0}, {"vuzi top", 1}, {"ve8_top", 2}, {"vaduzur_top", 3}, {"zuvizuvu_top", 4}};
  // The renderer is tested before its sprite, so a frame with neither is answered without
  // following a null reference.
  if (!frame.topRenderer || !frame.topRenderer->sprite) return -1;
  const std::string_view name = frame.topRenderer->sprite->name;
  // Drops everything up to the last slash: in "bags/vuzi top" the slash is at 4, so the name
  // starts at 5 and "vuzi top" gives 1. Without a slash rfind returns npos, and npos + 1 wraps to
  // 0, which keeps the whole name.
  const std::string_view picture = name.substr(name.rfind('/') + 1);
  for (const auto& [top, hero] : kTops) {
    // The match is exact, including case and spaces: "VE8_top" would not be found, and a renamed
    // top sprite needs its entry in kTops changed too.
    if (picture == top) return hero;
  }
  return -1;
}

// Pairs each component type with its field list and a registered name. A struct above has no
// effect until it is registered here, and the name, like the field keys, has to stay the same for
// existing saves.
void RegisterBackpackSerializers() {
  using engine::SaveComponents::RegisterWith;
  RegisterWith<ItemMovement, ItemMovementFields>("ItemMovement");
  RegisterWith<GridSquare, GridSquareFields>("GridSquare");
  RegisterWith<ModularBackpack, ModularBackpackFields>("ModularBackpack");
  RegisterWith<StackableItem, StackableItemFields>("StackableItem");
  RegisterWith<ItemPouch, ItemPouchFields>("ItemPouch");
  RegisterWith<SlidingRune, SlidingRuneFields>("SlidingRune");
  RegisterWith<SlidingRuneButton, SlidingRuneButtonFields>("SlidingRuneButton");
}

}  // namespace serializers
