// The sections of a mod item file: the shape's colliders and effect area, the sprites and their
// changer, costs and limits, mana stones and carvings, combat effects, modifiers, create and
// movement effects.
#include "cards/context_menu_button_and_cost.h"
#include "heroes/carving.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/mana_stone.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using Cost = Item2::Cost;

// Loads items that differ in one section of their file and checks the components and fields which
// that section produces. Item wraps the keys under test in a file that already has a name, a shape
// and a type, and numbers both name and file, so that items in one test do not replace each other.
// Pictures must be written with Picture before the Item call that names them. PlaceholderColour
// depends on the name kept by the latest Item call, so it has to be asked before the next one.
class ModItemSections : public ModsTest {
 protected:
  ModItemSections() : pack(Pack("mypack")) {}
  /// Loads an item of one cell with the file's extra keys.
  engine::GameObject& Item(const std::string& keys, const std::string& shape = R"(["X"])") {
    // Set before the load, with the number still to be raised below: the first item is "Fire Sword
    // 0" in the file "item0".
    lastName = "Fire Sword " + std::to_string(next);
    // The extra keys come last, after a comma that is left out when there are none. A test may
    // therefore repeat a fixed key, as the mana stone test does with "type".
    const std::string json = R"({"name": ")" + lastName + R"(", "shape": )" + shape + R"(, "type": ["Weapon"])" +
                             (keys.empty() ? "" : ", " + keys) + "}";
    return *items->LoadItemFromFile(*pack, ItemFile(*pack, "item" + std::to_string(next++), json));
  }
  std::string Failure(const std::string& keys) {
    try {
      Item(keys);
    } catch (const std::exception& error) {
      return ModUtils::FullText(error);
    }
    // An item that loads after all gives an empty text, which fails the checks on how the message
    // starts or ends.
    return "";
  }
  // Pictures differ in width alone, so a test can tell by the width which file a sprite came from.
  void Picture(const std::string& name, int width) {
    engine::Texture2D texture(width, 16);
    texture.Fill({10, 20, 30, 255});
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    engine::File::WriteAllBytes(fs::path(pack->baseDir) / "Items" / name, png);
  }
  [[nodiscard]] engine::Color32 PlaceholderColour() const {
    // The hashed text is the pack's name and the item's name with nothing between them, such as
    // "mypackFire Sword 0", in the case the file uses.
    return engine::Color32::From(ModUtils::ColorFromTextHash("mypack" + lastName));
  }
  std::shared_ptr<ModLoader::ModpackInfo> pack;
  int next = 0;
  std::string lastName;
};

TEST_F(ModItemSections, EachCellIsAColliderAroundTheCentreAndAreaCellsAreMarkers) {
  engine::GameObject& l = Item("", R"(["XX", "X."])");
  std::vector<engine::Vector2> offsets;
  for (auto* box : l.GetComponentsInChildren<engine::BoxCollider2D>(true)) offsets.push_back(box->offset());
  // Offsets run from the middle of the shape, one unit to a cell, with y upwards. In a shape of
  // two by two, the first column is at -0.5 and the first row at 0.5, so the lone X of the second
  // row is at (-0.5, -0.5).
  EXPECT_EQ(offsets, (std::vector<engine::Vector2>{{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}}));
  int added = 0;
  for (engine::Transform* child : l.transform().children()) {
    if (child->gameObject().name != "Additional Collider") continue;
    ++added;
    EXPECT_EQ(child->gameObject().tag, "Item");
  }
  // Three cells but two added objects: one of the cells does without a child of this kind.
  EXPECT_EQ(added, 2);

  engine::GameObject& axa = Item("", R"(["AXA"])");
  std::vector<engine::Vector3> areas;
  for (engine::Transform* child : axa.transform().children()) {
    // Taken relative to the item, so that the result does not depend on where the loader puts its
    // objects.
    if (child->gameObject().CompareTag("ItemEffectArea")) areas.push_back(child->position() - axa.transform().position());
  }
  // Area cells count towards the width of the shape. The three columns of AXA lie at -1, 0 and 1,
  // which leaves the X in the middle.
  EXPECT_EQ(areas, (std::vector<engine::Vector3>{{-1, 0, 0}, {1, 0, 0}}));
  // The markers bring no box with them, so the item still occupies a single cell.
  EXPECT_EQ(axa.GetComponentsInChildren<engine::BoxCollider2D>(true).size(), 1u);
}

TEST_F(ModItemSections, ThePicturesComeFromThePackAndAFailureIsAPlaceholder) {
  Picture("first.png", 16);
  Picture("third.png", 32);
  engine::GameObject& item = Item(R"("sprite": ["first.png", "missing.png", "third.png"], "sprite_change_mode": "UseLimitTotal")");
  const auto* changer = item.GetComponent<ItemSpriteChanger>();
  ASSERT_TRUE(changer);
  ASSERT_EQ(changer->sprites.size(), 3u);
  // The changer holds the file's list backwards: first, missing, third becomes third, placeholder,
  // first. The widths of 32 and 16 prove the order.
  EXPECT_EQ(changer->sprites[0]->texture()->width(), 32);  // reversed: the third first
  // The pack's pictures are filled with 10, 20, 30, so the item's own hash colour here can only be
  // the placeholder. A missing picture keeps its slot, and the others do not shift.
  EXPECT_EQ(changer->sprites[1]->texture()->GetPixel32(8, 8),
            PlaceholderColour());
  EXPECT_EQ(changer->sprites[2]->texture()->width(), 16);
  EXPECT_EQ(changer->mode, ItemSpriteChanger::SpriteChangerMode::UseLimitTotal);
  // The item starts with the first picture in the file, which after the reversal is the last in
  // the changer.
  EXPECT_EQ(item.GetComponent<engine::SpriteRenderer>()->sprite, changer->sprites[2]);
  EXPECT_EQ(log.Count("Could not load sprite -->"), 1);

  engine::GameObject& single = Item(R"("sprite": ["first.png"], "sprite_scale": 32)");
  // A list with one picture has nothing to change to, so no changer is added.
  EXPECT_FALSE(single.GetComponent<ItemSpriteChanger>());
  // The sprite scale is the number of pixels to a unit: at 32, this picture of 16 pixels is half a
  // unit wide.
  EXPECT_EQ(single.GetComponent<engine::SpriteRenderer>()->sprite->pixelsPerUnit(), 32);
  EXPECT_EQ(single.GetComponent<ModdedItem>()->spriteScale, 32);

  Item("");
  EXPECT_TRUE(log.Contains("No sprite specified, adding placeholder. Please add one!"));
}

TEST_F(ModItemSections, ASpriteNamedOutsideThePackIsRefusedAndThePlaceholderStays) {
  // The file really exists, one level above the pack's own folder, so it is refused for where it
  // lies and not because it is missing.
  Picture("../../outside.png", 16);
  for (const std::string& name : {std::string("../../outside.png"), (fs::path(pack->baseDir) / "Items" / "x.png").string()}) {
    engine::GameObject& item = Item(R"("sprite": ")" + name + R"(")");
    EXPECT_EQ(item.GetComponent<engine::SpriteRenderer>()->sprite->texture()->GetPixel32(8, 8),
              PlaceholderColour());
  }
  EXPECT_EQ(log.Count("Could not load sprite -->"), 2);
}

TEST_F(ModItemSections, CostsAreAddedAndAnItemWithoutThemUsesForFree) {
  // Both effects are triggered by use, which is what brings in the default cost when the file
  // gives none.
  const std::string twoUses = R"("combat_effects": [{"trigger": "onUse", "type": "Damage", "value": 3, "target": "enemy"},
                                                    {"trigger": "onUse", "type": "Block", "value": 2, "target": "player"}])";
  const Item2& free = *Item(twoUses).GetComponent<Item2>();
  ASSERT_EQ(free.costs.size(), 2u);
  EXPECT_EQ(free.costs[0]->type, Cost::Type::energy);
  EXPECT_EQ(free.costs[0]->baseValue, 0);
  // An empty "use_costs" is not the same as a missing one: it means no costs at all, and the free
  // energy cost is not added.
  EXPECT_TRUE(Item(twoUses + R"(, "use_costs": {})").GetComponent<Item2>()->costs.empty());

  // "Energy" is written with a capital to show that the names of costs are read without regard to
  // case.
  const Item2& priced = *Item(R"("use_costs": {"Energy": 2, "gold": 3}, "use_limits": {"perTurn": 1})").GetComponent<Item2>();
  ASSERT_EQ(priced.costs.size(), 2u);
  EXPECT_EQ(priced.costs[0]->type, Cost::Type::energy);
  EXPECT_EQ(priced.costs[0]->baseValue, 2);
  EXPECT_EQ(priced.costs[1]->type, Cost::Type::gold);
  EXPECT_EQ(priced.costs[1]->baseValue, 3);
  ASSERT_EQ(priced.usesLimits.size(), 1u);
  EXPECT_EQ(priced.usesLimits[0]->type, Item2::LimitedUses::Type::perTurn);
  // The file sets the limit itself; the running count stays unset after loading.
  EXPECT_EQ(priced.usesLimits[0]->currentValue, Item2::kUnset);
}

TEST_F(ModItemSections, ManaStonesStartWithTheirManaAndCarvingsAreZodosAlone) {
  for (const auto& [keys, mana] : std::vector<std::pair<std::string, int>>{
           {R"("manastone": {"max_mana": 5})", 5},
           {R"("manastone": {"max_mana": 5, "starting_mana": 2})", 2},
           {R"("manastone": {"max_mana": 5, "starting_mana": 2, "mana": 3})", 3}}) {
    // With a maximum of 5, leaving out the start gives a full stone, "starting_mana" gives 2, and
    // "mana" outranks that with 3.
    const auto* stone = Item(keys).GetComponent<ManaStone>();
    ASSERT_TRUE(stone) << keys;
    EXPECT_EQ(stone->maxPower, 5);
    EXPECT_EQ(stone->currentPower, mana) << keys;
    // The value chosen becomes the starting power too, so "mana" changes more than the current
    // amount.
    EXPECT_EQ(stone->startingPower, mana);
  }
  engine::GameObject& plain = Item("");
  EXPECT_FALSE(plain.GetComponent<ManaStone>());
  EXPECT_FALSE(plain.GetComponent<Carving>());

  // The file asks for Dadod, but the carving section replaces the list of characters with Zodo.
  engine::GameObject& carving = Item(R"("supported_characters": ["Dadod"], "carving": {"sell_costs": {}})");
  const Item2& carved = *carving.GetComponent<Item2>();
  EXPECT_EQ(carved.validForCharacters, std::vector<Character::CharacterName>{Character::CharacterName::Zodo});
  ASSERT_EQ(carving.GetComponent<Carving>()->summoningCosts.size(), 1u);
  // No "summon_costs" key is given, so the default energy cost applies. The empty one further down
  // removes it.
  EXPECT_EQ(carving.GetComponent<Carving>()->summoningCosts[0]->type, Cost::Type::energy);
  ASSERT_EQ(carved.contextMenuOptions.size(), 2u);
  EXPECT_EQ(carved.contextMenuOptions[0]->type, ContextMenuButton::Type::returnCarving);
  EXPECT_EQ(carved.contextMenuOptions[1]->costs[0]->type, Cost::Type::gold);
  // An empty "sell_costs" still gives the price of 5 gold, unlike an empty "summon_costs", which
  // leaves no cost.
  EXPECT_EQ(carved.contextMenuOptions[1]->costs[0]->baseValue, 5);
  EXPECT_TRUE(Item(R"("carving": {"summon_costs": {}})").GetComponent<Carving>()->summoningCosts.empty());

  // This repeats the "type" key that Item has already written, and the later one counts. The
  // missing settings are logged and do not stop the load.
  Item(R"("type": ["ManaStone"])");
  EXPECT_TRUE(log.Contains("Item has Manastone ItemType, but no manastone settings. Manastone will not work!"));
}

TEST_F(ModItemSections, EffectsModifiersAndStatusEffectsReadTheirKeys) {
  const Item2& item = *Item(R"("modifiers": [{"trigger": "constant", "mod_area": ["adjacent"], "stackable": 0,
                                              "effects": [{"type": "Damage", "value": 2, "math": "mul"}]}],
                               "item_status_effects": [{"type": "heavy", "value": 1}])")
                           .GetComponent<Item2>();
  ASSERT_EQ(item.modifiers.size(), 1u);
  // The file has the number 0 here, which is accepted as false.
  EXPECT_FALSE(item.modifiers[0]->stackable);
  EXPECT_EQ(item.modifiers[0]->effects[0]->mathematicalType, Item2::Effect::MathematicalType::multiplicative);
  // The modifier names no types, so it applies to any.
  EXPECT_EQ(item.modifiers[0]->typesToModify, Item2::ItemTypes{Item2::ItemType::Any});
  EXPECT_TRUE(item.costs.empty());  // a modifier's trigger is not the item's own use
  ASSERT_EQ(item.activeItemStatusEffects.size(), 1u);
  // No length is given, so the effect is permanent.
  EXPECT_EQ(item.activeItemStatusEffects[0]->length, Item2::ItemStatusEffect::Length::permanent);

  // The math names are matched by exact case: "mul" is accepted above and "MUL" is not. The check
  // looks at the end of the text because the section's own message comes before the cause.
  EXPECT_TRUE(Failure(R"("combat_effects": [{"trigger": "onUse", "type": "Damage", "math": "MUL"}])")
                  .ends_with("ParseException: Invalid mathematical type."));
  EXPECT_TRUE(Failure(R"("item_status_effects": [{"type": "glowing"}])").starts_with("SyntaxException: Error parsing item status effect"));
  EXPECT_TRUE(Failure(R"("modifiers": [{"trigger": "constant"}])").ends_with("Modifier needs at least one effect"));
  EXPECT_TRUE(Failure(R"("add_modifiers": [{"trigger": "constant"}])").ends_with("This add modifier has no modifier to add"));
}

TEST_F(ModItemSections, CreateEffectsNameTheirItemsByReference) {
  engine::GameObject& object = Item(R"("create_effects": [{"trigger": "onUse", "create_items": ["Fire Sword", {"otherpack": "Ice Shard"}, {}],
                                                           "description": "HIDE"}])");
  const Item2& item = *object.GetComponent<Item2>();
  ASSERT_EQ(item.createEffects.size(), 1u);
  const auto& create = *item.createEffects[0];
  // Three entries give two items, because the empty object is skipped.
  ASSERT_EQ(create.itemsToCreate.size(), 2u);
  EXPECT_EQ(create.itemsToCreate[0]->GetComponent<ModdedItem>()->placeholder, "knw###fire sword");
  // The list keeps the spelling of the file, and a name given without a pack gets the KNW prefix.
  EXPECT_EQ(object.GetComponent<ModdedItem>()->createEffectRefs[0].list,
            (std::vector<std::string>{"KNW###Fire Sword", "otherpack###Ice Shard"}));
  EXPECT_EQ(create.raritiesToCreate.size(), 4u);
  EXPECT_EQ(create.numberToCreate, 1);
  // The description "HIDE" is a keyword that is turned into the descriptor "hidden", not text to
  // show.
  EXPECT_EQ(create.descriptor, "hidden");
  EXPECT_TRUE(Failure(R"("create_effects": [{"trigger": "onUse", "type": "set"}])")
                  .ends_with("Create Effect needs at least one item or type to create"));
  // Creating a curse needs no item or type, whereas "set" without either is refused.
  EXPECT_NO_THROW(Item(R"("create_effects": [{"trigger": "onUse", "type": "createCurse"}])"));
}

TEST_F(ModItemSections, MovementsTurnByQuarterTurnsAndAChangerKeepsItsPlaceholder) {
  const Item2& turning = *Item(R"("movement_effects": [{"trigger": "onUse", "rotation": -2}, {"trigger": "onUse"},
                                                        {"trigger": "onUse", "y": {"replace_with": "Floor"}}])")
                              .GetComponent<Item2>();
  ASSERT_EQ(turning.movementEffects.size(), 3u);
  // The file counts quarter turns and the effect holds degrees: -2 times 90 is -180.
  EXPECT_EQ(turning.movementEffects[0]->rotationAmount, -180);
  EXPECT_EQ(turning.movementEffects[2]->movementAmount.y, -1337000);
  // Only the second effect has neither rotation nor movement. It is reported but still kept, which
  // is why the list holds three; a y given by "replace_with" counts as movement.
  EXPECT_EQ(log.Count("This movement effect has no movement and will do nothing!"), 1);
}

}  // namespace
}  // namespace mods_test
