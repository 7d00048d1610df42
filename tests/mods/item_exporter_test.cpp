// The item exporter: the keys it writes for an item's parts, its shape rows, its pictures and
// the names its files take.
#include "cards/context_menu_button_and_cost.h"
#include "heroes/curse.h"
#include "heroes/item_sprite_changer.h"
#include "items/value_changer.h"
#include "mods/item_exporter.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using engine::OrderedJson;
using Area = Item2::Area;
using Type = Item2::ItemType;
using ActionTrigger = Item2::Trigger::ActionTrigger;

// A picture of one flat colour, so that a single pixel tells which one was written. The default
// size is not square, which keeps width and height apart.
engine::SpritePtr Picture(engine::Color32 colour, int width = 2, int height = 3) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  texture->Fill(colour);
  return engine::Sprite::Create(texture);
}

class ItemExporterTest : public ModsTest {
 protected:
  // dir is initialised before this body runs, so the folder exists before a test serialises an
  // item into it.
  ItemExporterTest() { fs::create_directories(dir); }

  /// A one-cell item with a picture, as the catalogue makes them.
  Item2& MakeItem(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    object->AddComponent<engine::SpriteRenderer>()->sprite = Picture({200, 10, 10, 255});
    return *object->AddComponent<Item2>();
  }
  static void Marker(Item2& item, engine::Vector2 at) {
    // The marker is a child of the item and takes a local position, so the offset counts from the
    // item and not from the scene.
    engine::GameObject* marker = engine::GameObject::Create("ItemEffectArea", &item.gameObject().transform());
    marker->tag = "ItemEffectArea";
    marker->transform().SetLocalPosition({at.x, at.y, 0});
  }
  static std::shared_ptr<Item2::Trigger> Trigger(ActionTrigger kind) {
    auto trigger = std::make_shared<Item2::Trigger>();
    trigger->trigger = kind;
    return trigger;
  }
  /// The failure's text, empty when the item exports.
  std::string Failure(const Item2& item) {
    try {
      (void)ItemExporter::SerializeItem(item, dir);
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  fs::path dir = DataFolder() / "exportedItems";
};

TEST_F(ItemExporterTest, EffectValuesAreWholeFractionOrLeftOut) {
  // A whole value becomes a JSON integer and a fraction a short decimal: 2.0f is written as 2 and
  // 0.1f as 0.1, without the float's extra digits.
  const std::vector<std::pair<float, OrderedJson>> cases{{2.0f, 2}, {0.5f, 0.5}, {-3.0f, -3}, {0.1f, 0.1}};
  for (const auto& [value, written] : cases) {
    Item2::Effect effect;
    effect.value = value;
    const OrderedJson document = ItemExporter::SerializeEffect(effect);
    EXPECT_EQ(document["value"], written) << value;
    // The JSON numbers 2 and 2.0 compare equal, so the kind of number needs a check of its own.
    EXPECT_EQ(document["value"].is_number_integer(), written.is_number_integer()) << value;
  }
  // An effect's value starts at 0, and 0 is the value left out.
  EXPECT_FALSE(ItemExporter::SerializeEffect(Item2::Effect{}).contains("value"));
  Item2::Effect hidden;
  hidden.effectOverrideKey = "hidden";
  EXPECT_TRUE(ItemExporter::SerializeEffect(hidden)["description"].is_null());
}

TEST_F(ItemExporterTest, AHalfTurnIsWrittenAsTwoQuarterTurns) {
  Item2::MovementEffect movement;
  movement.trigger = Trigger(ActionTrigger::onUse);
  movement.rotationAmount = 180;
  const OrderedJson written = ItemExporter::SerializeMovementEffect(movement);
  // Degrees are divided by 90, here 180 / 90 = 2. The result stays a float even when whole, unlike
  // an effect's value, hence "2.0" in the text.
  EXPECT_TRUE(written["rotation"].is_number_float());
  EXPECT_EQ(written["rotation"], 2.0);
  EXPECT_EQ(engine::JsonText::Write(written["rotation"]), "2.0");
  EXPECT_FALSE(written.contains("x"));
  EXPECT_EQ(written["movement_type"], "global");
}

TEST_F(ItemExporterTest, SelfAndAnyAreLeftOutWhileAnEmptyAddedAreaIsWritten) {
  Item2::Modifier modifier;
  modifier.trigger = Trigger(ActionTrigger::constant);
  modifier.areasToModify = {Area::self};
  modifier.typesToModify = {Type::Any};
  const OrderedJson mod = ItemExporter::SerializeModifier(modifier);
  EXPECT_FALSE(mod.contains("mod_area"));
  EXPECT_FALSE(mod.contains("mod_types"));
  // stackable and effects are written even when false and empty.
  EXPECT_EQ(mod["stackable"], false);
  EXPECT_EQ(mod["effects"], OrderedJson::array());

  Item2::AddModifier add;
  add.trigger = Trigger(ActionTrigger::onUse);
  add.modifier = std::make_shared<Item2::Modifier>(modifier);
  add.typesToModify = {Type::Any};
  const OrderedJson written = ItemExporter::SerializeAddModifier(add);
  // An empty list is written as [] and not dropped, because a missing area key is how the modifier
  // above expresses self.
  EXPECT_EQ(written["addmod_area"], OrderedJson::array());
  EXPECT_FALSE(written.contains("addmod_types"));
  EXPECT_EQ(written["addmod_length"], "whileActive");
}

TEST_F(ItemExporterTest, AValueChangerIsWrittenWithItsValueSource) {
  using Kind = ValueChanger::ReplaceWithValue;
  // A multiplier of 1 is left out, 0.5 is written as a fraction and 2 as an integer. The
  // enumerator and the written name can differ, as with deadPets and numOfPetsDefeated.
  const std::vector<std::tuple<Kind, float, OrderedJson>> cases{
      {Kind::block, 1, {{"replace_with", "PlayerBlock"}, {"check_types", {"Any"}}, {"check_areas", {"board"}}}},
      {Kind::numOfItemType, 0.5f,
       {{"replace_with", "numOfItemTypes"}, {"multiplier", 0.5}, {"check_types", {"Any"}}, {"check_areas", {"board"}}}},
      {Kind::deadPets, 2, {{"replace_with", "numOfPetsDefeated"}, {"multiplier", 2}, {"check_types", {"Any"}}, {"check_areas", {"board"}}}},
      {Kind::gold, 1, {{"replace_with", "gold"}, {"check_types", {"Any"}}, {"check_areas", {"board"}}}},
  };
  for (const auto& [kind, multiplier, written] : cases) {
    Item2& item = MakeItem("Counted");
    auto* changer = item.gameObject().AddComponent<ValueChanger>();
    changer->replaceWithValue = kind;
    // valueToReplace is a marker: an effect number equal to it is written as the value source, and
    // a number that matches no changer passes through, as -78 does.
    changer->valueToReplace = -77;
    changer->multiplier = multiplier;
    changer->types = {Type::Any};
    changer->areas = {Area::board};
    // ConsiderValueChanger is handed just a number and finds the item's changers through this
    // static, so it must be set anew for each item before the call.
    ItemExporter::currentItemToWorkOn = &item.gameObject();
    EXPECT_EQ(ItemExporter::ConsiderValueChanger(-77), written);
    EXPECT_EQ(ItemExporter::ConsiderValueChanger(-78), -78) << "no changer stands for it";
  }
}

TEST_F(ItemExporterTest, AnItemCellAndAnAreaCellInOneCellMakeB) {
  struct Case {
    std::vector<engine::Vector2> boxes;
    std::vector<engine::Vector2> markers;
    std::vector<std::string> rows;
  };
  // X is an item cell, A an area cell, B both and - neither. Repeated cells collapse into one.
  // Rows run from the top down, so a marker at {1, 2} with a box at {0, 0} gives three rows with
  // the A in the first. In the last case the cells lie at halves: x -0.5 is column 0 and x 0.5 is
  // column 1.
  const std::vector<Case> cases{
      {{{0, 0}}, {{0, 0}}, {"B"}},
      {{{0, 0}, {0, 0}}, {}, {"X"}},
      {{{0, 0}}, {{1, 0}, {1, 0}}, {"XA"}},
      {{{0, 0}}, {{1, 2}}, {"-A", "--", "X-"}},  // the effect area two rows up
      {{{-0.5f, 0}, {0.5f, 0}}, {{0.5f, -1}}, {"XX", "-A"}},
  };
  for (const Case& c : cases) {
    engine::GameObject* object = engine::GameObject::Create("Shaped");
    for (const engine::Vector2& offset : c.boxes) {
      auto* box = object->AddComponent<engine::BoxCollider2D>();
      box->SetSize({1, 1});
      box->SetOffset(offset);
    }
    Item2& item = *object->AddComponent<Item2>();
    for (const engine::Vector2& at : c.markers) Marker(item, at);
    EXPECT_EQ(ItemExporter::SerializeShape(item), OrderedJson(c.rows));
  }
}

TEST_F(ItemExporterTest, ASpriteChangerWritesItsPicturesLastFirst) {
  Item2& item = MakeItem("Lantern");
  auto* changer = item.gameObject().AddComponent<ItemSpriteChanger>();
  changer->sprites = {Picture({1, 0, 0, 255}), Picture({2, 0, 0, 255}), Picture({3, 0, 0, 255}, 4, 5)};
  changer->mode = ItemSpriteChanger::SpriteChangerMode::UseLimitTotal;
  const OrderedJson document = ItemExporter::SerializeItem(item, dir);
  // The last sprite gets number 0: the 4 by 5 picture with red 3 becomes Lantern_0.png, and the
  // one with red 1 becomes Lantern_2.png.
  EXPECT_EQ(document["sprite"], OrderedJson({"Lantern_0.png", "Lantern_1.png", "Lantern_2.png"}));
  EXPECT_EQ(document["sprite_change_mode"], "UseLimitTotal");
  const engine::TexturePtr first = engine::Texture2D::Load(dir / "Lantern_0.png");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 4);
  EXPECT_EQ(first->GetPixel32(0, 0).r, 3);
  EXPECT_EQ(changer->sprites.front()->texture()->GetPixel32(0, 0).r, 1) << "the changer's own order stays";

  Item2& plain = MakeItem("Plain");
  // A lone picture is written as a plain string without a number, not as a list of one.
  EXPECT_EQ(ItemExporter::SerializeItem(plain, dir)["sprite"], "Plain.png");
  EXPECT_TRUE(fs::exists(dir / "Plain.png"));
}

TEST_F(ItemExporterTest, WhatTheFormatCannotHoldFailsTheItem) {
  Item2& scripted = MakeItem("Scripted");
  auto combat = std::make_shared<Item2::CombattEffect>();
  combat->trigger = Trigger(ActionTrigger::whenScripted);
  combat->effect = std::make_shared<Item2::Effect>();
  scripted.combatEffects.push_back(combat);
  // The message is put together from the item's name and the cause, so the wording of the inner
  // error is part of what is checked.
  EXPECT_EQ(Failure(scripted), "Cannot export Scripted Unsupported trigger whenScripted");

  Item2& conditional = MakeItem("Conditional");
  auto cost = std::make_shared<Item2::Cost>();
  cost->type = Item2::Cost::Type::mustMeetASpecificCondition;
  conditional.costs.push_back(cost);
  EXPECT_EQ(Failure(conditional), "Cannot export Conditional Unsupported cost mustMeetASpecificCondition");

  Item2& cursed = MakeItem("Cursed");
  cursed.gameObject().AddComponent<Curse>();
  // The inner error just repeats the name; which component is at fault goes to the log. The item
  // fails before its picture is written.
  EXPECT_EQ(Failure(cursed), "Cannot export Cursed Cannot export Cursed.");
  EXPECT_TRUE(log.Contains("Cursed: Unsupported component found: Curse"));
  EXPECT_FALSE(fs::exists(dir / "Cursed.png"));
}

TEST_F(ItemExporterTest, AnAlternateUseIsWrittenOnlyForItsTrigger) {
  Item2& item = MakeItem("Switch");
  auto option = std::make_shared<ContextMenuButton::ContextMenuButtonAndCost>();
  option->type = ContextMenuButton::Type::alternateUse;
  option->useTime = ContextMenuButton::ContextMenuButtonAndCost::UseTime::inBattle;
  item.contextMenuOptions.push_back(option);
  // The menu option alone writes nothing. Once the onAlternateUse effect is added, the same item
  // does write it, taking use_situation from the option's useTime.
  EXPECT_FALSE(ItemExporter::SerializeItem(item, dir).contains("alternate_use"));
  auto combat = std::make_shared<Item2::CombattEffect>();
  combat->trigger = Trigger(ActionTrigger::onAlternateUse);
  combat->effect = std::make_shared<Item2::Effect>();
  item.combatEffects.push_back(combat);
  EXPECT_EQ(ItemExporter::SerializeItem(item, dir)["alternate_use"],
            OrderedJson({{"animation", "UseDefault"}, {"use_situation", "inBattle"}}));
}

// Each rejected character becomes one underscore, so the dots and slashes of "../../" turn into
// six. Spaces are trimmed at the ends but kept inside, and letters beyond ASCII stay. An empty or
// blank name gives an empty file name.
TEST(ItemExporterNames, AFileNameKeepsLettersDigitsAndAFewMarks) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Smith's Hammer", "Smith's Hammer"}, {"../../Escaped", "______Escaped"}, {"..", "__"},
      {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"}, {"  Padded  ", "Padded"}, {"弓 (Bow)", "弓 (Bow)"},
      {"", ""}, {"   ", ""}, {"Tab\tName", "Tab_Name"}};
  for (const auto& [name, file] : cases) EXPECT_EQ(ItemExporter::SafeFileName(name), file) << name;
}

}  // namespace
}  // namespace mods_test
