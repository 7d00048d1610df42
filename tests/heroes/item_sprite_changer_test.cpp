// Sprite changers: the sprite shown for the uses left or the mana held, by mode.
#include <gtest/gtest.h>

#include "backpack/bag_fixture.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/mana_stone.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace {

using Mode = ItemSpriteChanger::SpriteChangerMode;
using Limit = Item2::LimitedUses::Type;

// One row of the table below: how the item is built and which sprite must come up. With limits the
// index is the uses left minus one, raised by one with plusOne, and not below 0: 3 left shows 2,
// or 3 with plusOne, and 0 left shows 0. A stone's power is the index itself, so 2 shows 2.
struct Case {
  const char* name;
  Mode mode;
  bool plusOne;
  std::vector<std::pair<Limit, float>> limits;  // type and uses left, in authored order
  int stonePower;                               // -1: no stone
  int shown;                                    // the sprite index shown, -1: the sprite is left alone
};

class ItemSpriteChangerTest : public BagTest {
 protected:
  ItemSpriteChangerTest() {
    // Each sprite gets a texture of its own, and the indices 0 to 3 are enough for three uses with
    // plusOne and for a stone holding 3.
    for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)));
  }

  ItemSpriteChanger* Changer(const Case& c) {
    Item2* item = Put(c.name, 0, 0);
    for (const auto& [type, left] : c.limits) {
      auto limit = std::make_shared<Item2::LimitedUses>();
      limit->type = type;
      limit->value = 3;
      limit->currentValue = left;
      item->usesLimits.push_back(limit);
    }
    // Power 0 still means a stone is there; only a negative value leaves it out.
    if (c.stonePower >= 0) {
      auto* stone = item->gameObject().AddComponent<ManaStone>();
      stone->startingPower = c.stonePower;
    }
    // The renderer starts with none of the four sprites, so an untouched one reads as -1 in Shown.
    item->gameObject().AddComponent<engine::SpriteRenderer>();
    auto* changer = item->gameObject().AddComponent<ItemSpriteChanger>();
    changer->sprites = sprites;
    changer->mode = c.mode;
    changer->plusOne = c.plusOne;
    return changer;
  }

  [[nodiscard]] int Shown(const ItemSpriteChanger& changer) const {
    const auto* renderer = changer.GetComponent<engine::SpriteRenderer>();
    for (size_t i = 0; i < sprites.size(); ++i) {
      if (renderer->sprite == sprites[i]) return int(i);
    }
    return -1;
  }

  std::vector<engine::SpritePtr> sprites;
};

TEST_F(ItemSpriteChangerTest, TheSpriteFollowsWhatTheModeNames) {
  const Case cases[] = {
      {"three uses left", Mode::Auto, false, {{Limit::total, 3}}, -1, 2},
      {"three uses left, one up", Mode::Auto, true, {{Limit::total, 3}}, -1, 3},
      {"one use left", Mode::Auto, false, {{Limit::total, 1}}, -1, 0},
      {"one use left, one up", Mode::Auto, true, {{Limit::total, 1}}, -1, 1},
      {"none left", Mode::Auto, false, {{Limit::total, 0}}, -1, 0},
      {"a stone holding 2", Mode::ManaStone, false, {}, 2, 2},
      {"the turn's limit", Mode::UseLimitTurn, false, {{Limit::total, 1}, {Limit::perTurn, 3}}, -1, 2},
      {"the combat's limit", Mode::UseLimitCombat, false, {{Limit::total, 3}, {Limit::perCombat, 2}}, -1, 1},
      {"Auto takes the first limit", Mode::Auto, false, {{Limit::perTurn, 2}, {Limit::total, 3}}, -1, 1},
      {"Auto prefers the stone", Mode::Auto, false, {{Limit::total, 1}}, 3, 3},
      {"the total limit passes a stone by", Mode::UseLimitTotal, false, {{Limit::total, 2}}, 3, 1},
      {"ManaStone mode without a stone", Mode::ManaStone, false, {{Limit::total, 3}}, -1, -1},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since all rows share the same two checks.
    SCOPED_TRACE(c.name);
    ItemSpriteChanger* changer = Changer(c);
    engine.RunFrames(3);
    EXPECT_EQ(Shown(*changer), c.shown);
    EXPECT_EQ(changer->referencesFound, c.shown != -1) << "without a stone it keeps searching";
  }
}

TEST_F(ItemSpriteChangerTest, ASpriteChangesWithEveryUse) {
  ItemSpriteChanger* changer = Changer({"waterskin", Mode::UseLimitTotal, false, {{Limit::total, 3}}, -1, 2});
  engine.RunFrames(3);
  ASSERT_EQ(Shown(*changer), 2);
  // Lowers the count on the limit the changer found for itself, with no call to the changer: one
  // frame must be enough for it to notice, and 2 left gives index 1.
  changer->usesLimit->currentValue = 2;
  engine.RunFrames(1);
  EXPECT_EQ(Shown(*changer), 1);
}

}  // namespace
