// The encyclopedia's rules that read best as tables: a glossary text's placeholders, the zones'
// language keys; and its entries: a press while a finger drags the list does nothing, and a very
// wide picture is shown at the icon's diagonal.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/item_atlas.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/item_atlas_button.h"

namespace {

TEST(ItemAtlasGlossaryText, SpellsOutThePlaceholdersAndCollapsesWhiteSpace) {
  // A blank on either side of /x goes with it, so "gain /x block" closes up round the new words
  // and "at most /x" loses just the blank before it. The % sign is spelled out together with the
  // blank that follows it; "100%" ends on the sign and stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"gain /x block", "gain若干数量block"},
      {"50% more", "50百分比more"},
      {"at most /x", "at most若干数量"},
      {"two  lines\n\tjoined", "two lines joined"},
      {"100%", "100%"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ItemAtlas::GlossaryText(text), shown) << text;
}

TEST(ItemAtlasZoneKey, PutsABlankBeforeEachCapitalAndNamesTheIceTheFrozenHeart) {
  // A capital at the start gets its blank too, so "Chaos" becomes " Chaos" while "dungeon", with
  // no capital, is unchanged. "ice" is a fixed exception, and its key carries the same leading
  // blank; the blanks are part of the key and must not be trimmed.
  const std::pair<const char*, const char*> cases[] = {
      {"ice", " Frozen Heart"},         {"deepCave", "deep Cave"}, {"EnchantedSwamp", " Enchanted Swamp"},
      {"dungeon", "dungeon"},          {"Chaos", " Chaos"},       {"theBramble", "the Bramble"},
  };
  for (const auto& [zone, key] : cases) EXPECT_EQ(ItemAtlas::ZoneKey(zone), key) << zone;
}

class ItemAtlasEntries : public testing::Test {
 protected:
  // The engine is declared before the other members, so it exists before any object is created.
  // The entry gets its type and item type before the frame runs, so a test starts with an entry
  // that is already set up.
  ItemAtlasEntries() : engine(engine::source_tree::Content()) {
    atlas = engine::GameObject::Create("Atlas")->AddComponent<ItemAtlas>();
    GameObject* made = GameObject::Create("Entry");
    entry = made->AddComponent<ItemAtlasButton>();
    entry->type = ItemAtlasButton::Type::selector;
    entry->itemType = Item2::ItemType::Weapon;
    engine.RunFrames(1);
  }
  using GameObject = engine::GameObject;
  engine::HeadlessEngine engine;
  engine::ScriptedInput input;
  ItemAtlas* atlas;
  ItemAtlasButton* entry;
};

TEST_F(ItemAtlasEntries, APressWhileAFingerDragsTheListDoesNothing) {
  input.BeginTouch(0, {400, 300});
  engine.RunFrames(1);
  // The finger moves 60 units along y while still down, which makes the touch a drag and not a
  // tap.
  input.MoveTouch(0, {400, 360});
  engine.RunFrames(1);
  entry->DisplayMyItem();
  EXPECT_EQ(atlas->itemType, Item2::ItemType::undefined) << "the list is being scrolled";
  input.EndTouch(0);
  engine.RunFrames(2);
  // The same call on the same entry now takes effect, which shows that the drag alone held it back
  // and not the entry's settings.
  entry->DisplayMyItem();
  EXPECT_EQ(atlas->itemType, Item2::ItemType::Weapon);
}

TEST_F(ItemAtlasEntries, AVeryWidePictureIsShownAtTheIconsDiagonal) {
  GameObject* icon = GameObject::Create("Icon", &entry->transform());
  icon->AddComponent<engine::RectTransform>();
  entry->itemImage = icon->AddComponent<engine::Image>();
  auto* renderer = GameObject::Create("Item")->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(400, 10));
  entry->SetSprite(*renderer, "WIDE");
  const engine::Vector2 size = icon->GetComponent<engine::RectTransform>()->sizeDelta();
  // At 40 to 1 nearly the whole diagonal is width: with a diagonal L the width is 40 / sqrt(1601),
  // about 0.9997 L, and the height about 0.025 L. Checking diagonal and ratio together fixes both
  // sides.
  EXPECT_NEAR(std::hypot(size.x, size.y), ItemAtlasButton::kIconLength, 1e-3f);
  EXPECT_NEAR(size.x / size.y, 40, 1e-3f) << "its proportions kept";
  EXPECT_EQ(entry->key, "WIDE");
}

}  // namespace
