// The component serialisers and the run file's helpers: the bag frame telling the hero, a
// property the file lacks, an item's records and scripts read back as its own copies, the run's
// properties, the hero's saved name, the screenshot as a save slot shows it, and the oldest
// quick-run save.
#include "backpack/grid_square.h"
#include "backpack/modular_backpack.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "frontend/player_stat_tracking.h"
#include "heroes/custom_descriptions.h"
#include "heroes/energy_emitter.h"
#include "heroes/special_item_cram.h"
#include "heroes/special_item_zuvizuvu.h"
#include "heroes/specific_condition_to_use.h"
#include "items/scripted_trigger.h"
#include "items/item2.h"
#include "items/value_changer.h"
#include "run/run_type_manager.h"
#include "platform/core/templates.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "core/pixel_art_sprites.h"
#include "platform/ui/world_text.h"
#include "platform/ui/text_label.h"
#include "saves/component_serializers.h"
#include "saves/run_save_keys.h"
#include "saves/serializers/run_type_records.h"
#include "saves/serializers/serializer_groups.h"
#include "saves/save_manager.h"
#include "saves/too_many_saves_box.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;
// Unencrypted, since one test below cuts a property out of the written text and stores the rest
// again.
const engine::SaveSettings kPlain("componentRun.sav", engine::SaveLocation::File, engine::SaveEncryption::None);

class ComponentSerializersTest : public SavesTest {
 protected:
  // Runs for each test before its body, so a test can save and load components at once.
  ComponentSerializersTest() { RegisterComponentSerializers(); }
};

// Each case goes through a full save and load before the frame is asked for its hero, and the
// answer must follow the name of the top sprite.
TEST_F(ComponentSerializersTest, TheBagFramesTopSpriteTellsTheHeroWhateverTheFileSays) {
  // Sprite names with the hero number expected for each. The last name belongs to no hero and must
  // give -1, not 0, which is itself a hero's number.
  const std::vector<std::pair<std::string, int>> cases{
      {"backpackTop", 0}, {"vuzi top", 1}, {"ve8_top", 2}, {"vaduzur_top", 3}, {"zuvizuvu_top", 4}, {"chest top", -1}};
  for (const auto& [spriteName, hero] : cases) {
    engine::GameObject* bag = engine::GameObject::Create("Inventory");
    auto* frame = bag->AddComponent<ModularBackpack>();
    auto* top = engine::GameObject::Create("Top", &bag->transform())->AddComponent<engine::SpriteRenderer>();
    top->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    // The name must be set before the save, as it is the one thing that differs from case to case.
    top->sprite->name = spriteName;
    frame->topRenderer = top;
    SaveStore::Save("backpack", *bag, kPlain);
    // Always 0, whichever sprite is worn. With "ve8_top" the answer must still be 2, and with
    // "chest top" -1, so a result taken from this entry would fail five of the six cases.
    SaveStore::Save("characterNumber", 0, kPlain);
    SaveStore::LoadInto("backpack", *bag, kPlain);
    EXPECT_EQ(serializers::BagFrameHero(*frame), hero) << spriteName;
    // Removes the bag and its child at once, so that the next round does not start with an earlier
    // "Inventory" still in the scene.
    engine::DestroyImmediate(bag);
  }
}

TEST_F(ComponentSerializersTest, APropertyTheFileLacksKeepsTheMembersValue) {
  engine::GameObject* object = engine::GameObject::Create("Square");
  auto* square = object->AddComponent<GridSquare>();
  square->isRunic = true;
  square->containsItem = true;
  SaveStore::Save("square", *object, kPlain);
  std::string text = SaveStore::LoadRawString(kPlain);
  // The comma is part of the search text. Cutting it out together with the property leaves the
  // neighbouring properties correctly separated, so the file can still be parsed.
  const std::string runic = "\"isRunic\":true,";
  // Stops the test if the text is not found; erasing from npos would throw. It also proves that
  // the property was written in the first place.
  ASSERT_NE(text.find(runic), std::string::npos);
  text.erase(text.find(runic), runic.size());
  // Puts the shortened text back under the same settings, so the load below reads a file that has
  // containsItem but no isRunic.
  SaveStore::SaveRaw(text, kPlain);

  // Both members were saved as true and are now false. After the load the one missing from the
  // file is still false, while the other is true again, which tells a kept value from a read one.
  square->isRunic = false;
  square->containsItem = false;
  SaveStore::LoadInto("square", *object, kPlain);
  EXPECT_FALSE(square->isRunic) << "kept";
  EXPECT_TRUE(square->containsItem) << "read";
}

TEST_F(ComponentSerializersTest, AnItemsRecordsComeBackAsItsOwnCopies) {
  engine::GameObject* object = engine::GameObject::Create("Rusty Sword");
  auto* item = object->AddComponent<Item2>();
  // The test and the item hold the same record, just as an item may share one with its template.
  auto shared = std::make_shared<Item2::Cost>();
  shared->baseValue = 2;
  shared->currentValue = 1;
  item->costs = {shared};
  auto effect = std::make_shared<Item2::CombattEffect>();
  effect->trigger = std::make_shared<Item2::Trigger>();
  effect->trigger->trigger = Item2::Trigger::ActionTrigger::onTurnStart;
  effect->effect = std::make_shared<Item2::Effect>();
  effect->effect->value = 7;
  item->combatEffects = {effect};
  item->rarity = Item2::Rarity::Rare;
  SaveStore::Save("item", *object, kPlain);

  // Writes through the shared record, so the item sees 9 as well until the load. Afterwards the
  // item must have 1 in a record of its own, while this one still holds 9.
  shared->currentValue = 9;
  item->combatEffects.clear();
  item->rarity = Item2::Rarity::Common;
  SaveStore::LoadInto("item", *object, kPlain);
  ASSERT_EQ(item->costs.size(), 1u);
  // The test still owns the old record, so its address cannot be reused and a different pointer
  // really means a different record.
  EXPECT_NE(item->costs[0], shared) << "a record shared with a template is not written into";
  EXPECT_EQ(item->costs[0]->currentValue, 1);
  EXPECT_EQ(shared->currentValue, 9);
  ASSERT_EQ(item->combatEffects.size(), 1u);
  EXPECT_EQ(item->combatEffects[0]->trigger->trigger, Item2::Trigger::ActionTrigger::onTurnStart);
  EXPECT_FLOAT_EQ(item->combatEffects[0]->effect->value, 7);
  EXPECT_EQ(item->rarity, Item2::Rarity::Rare);
}

TEST_F(ComponentSerializersTest, AnItemsScriptedTriggerConditionAndCardLinesComeBack) {
  engine::GameObject* object = engine::GameObject::Create("Lucky Coin");
  auto* scripted = object->AddComponent<ScriptedTrigger>();
  scripted->triggerValue = 4;
  scripted->itemTypes = {Item2::ItemType::Gem};
  auto* condition = object->AddComponent<SpecificConditionToUse>();
  condition->conditionType = SpecificConditionToUse::ConditionType::mustHaveStatusEffect;
  condition->statusEffectType = StatusEffectType::rage;
  condition->value = 30;
  auto* custom = object->AddComponent<CustomDescriptions>();
  // One default description. Its trigger must already exist, since the line after next writes
  // through it without creating one.
  custom->descriptions.resize(1);
  custom->descriptions[0].value = 6;
  custom->descriptions[0].trigger->trigger = Item2::Trigger::ActionTrigger::onCombatStart;
  SaveStore::Save("item", *object, kPlain);

  scripted->triggerValue = 0;
  scripted->itemTypes.clear();
  condition->statusEffectType = StatusEffectType::poison;
  condition->value = 0;
  // Emptied completely, so the load has to build the description and its trigger again before it
  // can fill them.
  custom->descriptions.clear();
  SaveStore::LoadInto("item", *object, kPlain);
  EXPECT_EQ(scripted->triggerValue, 4);
  EXPECT_EQ(scripted->itemTypes, Item2::ItemTypes{Item2::ItemType::Gem});
  EXPECT_EQ(condition->statusEffectType, StatusEffectType::rage);
  EXPECT_FLOAT_EQ(condition->value, 30);
  // Keeps the two lines below from indexing an empty list.
  ASSERT_EQ(custom->descriptions.size(), 1u);
  EXPECT_EQ(custom->descriptions[0].value, 6);
  EXPECT_EQ(custom->descriptions[0].trigger->trigger, Item2::Trigger::ActionTrigger::onCombatStart);
}

TEST_F(ComponentSerializersTest, AnItemsScriptsComeBackWithTheirOwnRecords) {
  engine::GameObject* object = engine::GameObject::Create("Piston");
  auto* cram = object->AddComponent<SpecialItemCram>();
  cram->type = SpecialItemCram::Type::bouncer;
  cram->areas = {Item2::Area::left, Item2::Area::right};
  cram->value = 2;
  auto* changer = object->AddComponent<ValueChanger>();
  changer->replaceWithValue = ValueChanger::ReplaceWithValue::gold;
  changer->multiplier = 0.5f;
  // A record held by pointer inside a script. It is reset before the load, so reading it back
  // means creating it, not just filling it.
  changer->storedEffect = std::make_shared<Item2::Effect>();
  changer->storedEffect->value = 3;
  auto* zuvizuvu = object->AddComponent<specialItemZuvizuvu>();
  zuvizuvu->effect = std::make_shared<Item2::Effect>();
  zuvizuvu->effect->value = 8;
  auto* emitter = object->AddComponent<EnergyEmitter>();
  emitter->type = EnergyEmitter::Type::splitter;
  emitter->acceptableEntraces = {{0, 1}, {-1, 0}};
  emitter->heldCharge = 4;
  // Keeps the saved record within reach after the load has given the script another one. Without
  // it the test could neither spoil the old record nor compare the two.
  const auto sharedEffect = zuvizuvu->effect;
  SaveStore::Save("item", *object, kPlain);

  cram->type = SpecialItemCram::Type::piston;
  cram->areas.clear();
  cram->value = 0;
  changer->replaceWithValue = ValueChanger::ReplaceWithValue::block;
  changer->multiplier = 0;
  changer->storedEffect.reset();
  // Spoils the effect through the second pointer, while the script still refers to the same
  // record. The load must bring back 8 in a new record instead of writing it into this one.
  sharedEffect->value = 1;
  emitter->acceptableEntraces.clear();
  emitter->heldCharge = -1;
  SaveStore::LoadInto("item", *object, kPlain);
  EXPECT_EQ(cram->type, SpecialItemCram::Type::bouncer);
  EXPECT_EQ(cram->areas, (std::vector<Item2::Area>{Item2::Area::left, Item2::Area::right}));
  EXPECT_FLOAT_EQ(cram->value, 2);
  EXPECT_EQ(changer->replaceWithValue, ValueChanger::ReplaceWithValue::gold);
  EXPECT_FLOAT_EQ(changer->multiplier, 0.5f);
  // The next line reads through the pointer, which was reset before the load, so a null must end
  // the test here.
  ASSERT_NE(changer->storedEffect, nullptr);
  EXPECT_FLOAT_EQ(changer->storedEffect->value, 3);
  ASSERT_NE(zuvizuvu->effect, nullptr);
  EXPECT_NE(zuvizuvu->effect, sharedEffect) << "the script's effect is its own copy";
  EXPECT_FLOAT_EQ(zuvizuvu->effect->value, 8);
  EXPECT_EQ(emitter->type, EnergyEmitter::Type::splitter);
  EXPECT_EQ(emitter->acceptableEntraces.size(), 2u);
  EXPECT_EQ(emitter->heldCharge, 4);
}

TEST_F(ComponentSerializersTest, AMapRoomComesBackWithItsWallsOpenSidesAndEvent) {
  engine::GameObject* object = engine::GameObject::Create("Room");
  auto* room = object->AddComponent<DungeonRoom>();
  auto* selector = object->AddComponent<DungeonRoomSelector>();
  // The event sits on a child of the room's object, so the room's reference points down the saved
  // tree, while the selector's points to a component beside it.
  auto* event = engine::GameObject::Create("Locket", &object->transform())->AddComponent<DungeonEvent>();
  room->leftBlocked = true;
  room->up = true;
  room->down = true;
  room->dungeonEvent = event;
  // The enabled state belongs to the component in general and not to the room's own members, yet
  // it must be stored with them.
  room->SetEnabled(false);
  selector->dungeonRoom = room;
  selector->getRoomShape = true;
  SaveStore::Save("dungeon", *object, kPlain);

  room->leftBlocked = false;
  room->up = room->down = false;
  // Saved as false and spoilt to true, so the load must write false values too. Restoring only the
  // sides that were open would leave this one open.
  room->right = true;
  room->dungeonEvent = nullptr;
  room->SetEnabled(true);
  selector->dungeonRoom = nullptr;
  selector->getRoomShape = false;
  SaveStore::LoadInto("dungeon", *object, kPlain);
  EXPECT_TRUE(room->leftBlocked);
  EXPECT_FALSE(room->rightBlocked);
  EXPECT_TRUE(room->up && room->down);
  EXPECT_FALSE(room->right || room->left);
  EXPECT_EQ(room->dungeonEvent.get(), event);
  EXPECT_FALSE(room->enabled());
  EXPECT_EQ(selector->dungeonRoom.get(), room);
  EXPECT_TRUE(selector->getRoomShape);
}

TEST_F(ComponentSerializersTest, ARoomsEventComesBackWithItsPropertiesAndTheItemsItKeeps) {
  // One template serves as the item to spawn, the exit prefab and the particles, and it also
  // carries the stored item. All four must lead back to it.
  engine::GameObject* prize = engine::Templates::Create("Prize Template");
  auto* prizeItem = prize->AddComponent<Item2>();
  engine::GameObject* object = engine::GameObject::Create("Wheel");
  auto* event = object->AddComponent<DungeonEvent>();
  event->dungeonEventType = DungeonEvent::DungeonEventType::Chance;
  event->passable = true;
  event->turnsToExpire = 4;
  event->doorNumber = 2;
  event->AddEventProperty(DungeonEvent::EventProperty::Type::cost, 12);
  // Added after the cost, so it is found at index 1 below. Its single value is 0 and its content
  // is the list 3 and 5, which must come back in that order.
  event->eventProperties.push_back({DungeonEvent::EventProperty::Type::boughtItems, 0, {3, 5}});
  event->itemsToSpawn = {prize};
  event->StoreItem2s({prizeItem});
  event->caveIn = {1, 0};
  event->exitPrefab = prize;
  event->destroyParticles = prize;
  event->sprites = {PixelArtSprites::Get("run/Map Parchment")};
  engine::GameObject* count = engine::GameObject::Create("Count", &object->transform());
  // The shown text belongs to the label and the event refers to the WorldText on the same child,
  // so the string and the reference are stored by different components.
  count->AddComponent<engine::TextLabel>()->SetText("3");
  event->text = count->AddComponent<engine::WorldText>();
  SaveStore::Save("dungeon", *object, kPlain);

  event->dungeonEventType = DungeonEvent::DungeonEventType::Enemy;
  event->passable = false;
  event->turnsToExpire = -1;
  event->doorNumber = 0;
  event->eventProperties.clear();
  event->itemsToSpawn.clear();
  event->storedItems.clear();
  event->caveIn = {};
  event->exitPrefab = event->destroyParticles = nullptr;
  event->sprites.clear();
  // The label is emptied as well, because the last check expects its "3" to come from the file and
  // not from what was set before the save.
  count->GetComponent<engine::TextLabel>()->SetText("");
  event->text = nullptr;
  SaveStore::LoadInto("dungeon", *object, kPlain);
  EXPECT_EQ(event->dungeonEventType, DungeonEvent::DungeonEventType::Chance);
  EXPECT_TRUE(event->passable);
  EXPECT_EQ(event->turnsToExpire, 4);
  EXPECT_EQ(event->doorNumber, 2);
  EXPECT_EQ(event->GetEventPropertyValue(DungeonEvent::EventProperty::Type::cost), 12);
  ASSERT_EQ(event->eventProperties.size(), 2u);
  EXPECT_EQ(event->eventProperties[1].values, (std::vector<int>{3, 5}));
  ASSERT_EQ(event->itemsToSpawn.size(), 1u);
  EXPECT_EQ(event->itemsToSpawn[0].get(), prize) << "a template by its name";
  // Must hold before the first stored item is read in the next line, since the list was cleared
  // before the load.
  ASSERT_EQ(event->GetItem2s().size(), 1u);
  EXPECT_EQ(event->GetItem2s()[0].get(), prizeItem);
  EXPECT_EQ(event->caveIn, (engine::Vector2{1, 0}));
  EXPECT_EQ(event->exitPrefab.get(), prize);
  EXPECT_EQ(event->destroyParticles.get(), prize);
  ASSERT_EQ(event->sprites.size(), 1u);
  EXPECT_EQ(event->sprites[0], PixelArtSprites::Get("run/Map Parchment")) << "a picture by its name";
  EXPECT_EQ(event->text.get(), count->GetComponent<engine::WorldText>());
  EXPECT_EQ(count->GetComponent<engine::TextLabel>()->text(), "3");
}

TEST_F(ComponentSerializersTest, TheRunSaveLeavesItsPlaceWhenItEnds) {
  engine::GameObject* object = engine::GameObject::Create("Saves");
  auto* saves = object->AddComponent<SaveManager>();
  // Adding the component is enough to make it the current save manager; nothing else is called
  // here to register it.
  ASSERT_EQ(SaveManager::GetSaveManager(), saves);
  // Destroys at once rather than at a later point, so the next line can already see the result.
  engine::DestroyImmediate(object);
  EXPECT_EQ(SaveManager::GetSaveManager(), nullptr) << "no later scene reaches a destroyed save manager";
}

TEST_F(ComponentSerializersTest, TheRunsPropertiesComeBackAsRecordsOfTheirOwn) {
  engine::GameObject* object = engine::GameObject::Create("RunTypeManager");
  auto* manager = object->AddComponent<RunTypeManager>();
  // A separate object, not a child of the manager, so it is not part of the tree being saved. The
  // file can only refer to it, and it must still be alive when the load looks for it.
  engine::GameObject* kept = engine::GameObject::Create("Vigor Charm");
  auto property = std::make_shared<RunTypeManager::Property>(RunType::RunProperty::Type::mustKeep, 2);
  property->showOnCard = false;
  property->itemTypes = {Item2::ItemType::Gem};
  property->assignedGameObject = {kept};
  manager->runProperties = {property};
  // The property stays owned by the test after the manager's list is cleared. Its address is
  // therefore still taken when the load creates the new record, and comparing the two pointers
  // below is meaningful.
  SaveStore::Save("runTypeManager", *object, kPlain);

  manager->runProperties.clear();
  SaveStore::LoadInto("runTypeManager", *object, kPlain);
  // The reference taken in the next line needs a first element.
  ASSERT_EQ(manager->runProperties.size(), 1u);
  const auto& read = *manager->runProperties[0];
  EXPECT_NE(manager->runProperties[0], property);
  EXPECT_EQ(read.type, RunType::RunProperty::Type::mustKeep);
  EXPECT_EQ(read.value, 2);
  EXPECT_FALSE(read.showOnCard);
  EXPECT_EQ(read.itemTypes, Item2::ItemTypes{Item2::ItemType::Gem});
  ASSERT_EQ(read.assignedGameObject.size(), 1u);
  EXPECT_EQ(read.assignedGameObject[0].get(), kept) << "the kept item by its identity";
}

TEST_F(ComponentSerializersTest, TheRunsStatisticsKeepTheirLinesAndValues) {
  engine::GameObject* object = engine::GameObject::Create("PlayerStatTracker");
  auto* stats = object->AddComponent<PlayerStatTracking>();
  stats->AddStat("Damage dealt", 12);
  stats->gamesSavedandLoaded = {"line"};
  SaveStore::Save("playerStatTracker", *object, kPlain);
  // The lines and the statistics are cleared separately, so each has to come back from the file by
  // itself.
  stats->stats.clear();
  stats->gamesSavedandLoaded.clear();
  SaveStore::LoadInto("playerStatTracker", *object, kPlain);
  EXPECT_EQ(stats->GetStat("Damage dealt"), 12);
  EXPECT_EQ(stats->gamesSavedandLoaded, std::vector<std::string>{"line"});
}

// A plain TEST without the fixture, as these helpers turn enumerators into text and back and touch
// no file.
TEST(RunSaveKeys, TheHeroesSavedNamesAndTheZones) {
  // The saved name may differ from the enumerator: VE8 is written with a hyphen, while Zodo is
  // written as it is spelt. Changing either text would change what is stored for that hero.
  EXPECT_EQ(run_save::SavedCharacterName(Character::CharacterName::VE8), "VE-8");
  EXPECT_EQ(run_save::SavedCharacterName(Character::CharacterName::Zodo), "Zodo");
  EXPECT_EQ(run_save::ParseZone(run_save::ZoneName(DungeonLevel::Zone::magmaCore)), DungeonLevel::Zone::magmaCore);
  // An unknown name gives an empty optional and not some default zone, so a caller has to decide
  // what to do with it.
  EXPECT_EQ(run_save::ParseZone("nowhere"), std::nullopt);
  EXPECT_EQ(run_save::StatusEffectKey(StatusEffectType::AutoShield), "statusEffect_AutoShield");
}

TEST_F(ComponentSerializersTest, ASlotsScreenshotLosesItsMargins) {
  // The margins are 100 at the left and right and 50 at the top and bottom. From 1280 by 720 that
  // leaves 1280 - 200 = 1080 and 720 - 100 = 620, starting at 100, 50.
  engine::Texture2D picture(1280, 720, engine::TextureFormat::RGB24);
  // Written under the name the manager itself gives for slot 4, so the test does not depend on how
  // that name is built until the last check.
  ASSERT_TRUE(engine::File::WriteAllBytes(data / SaveManager::ScreenshotFileName(4), picture.EncodeToPNG()));
  const auto sprite = SaveManager::LoadImage(4);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().x, 100);
  EXPECT_EQ(sprite->rect().y, 50);
  EXPECT_EQ(sprite->rect().width, 1080);
  EXPECT_EQ(sprite->rect().height, 620);
  EXPECT_EQ(sprite->pivot(), (engine::Vector2{0, 0}));
  EXPECT_EQ(SaveManager::LoadImage(5), nullptr) << "no picture";
  EXPECT_EQ(SaveManager::ScreenshotFileName(4), "runScreenshot4471_4.png");
}

TEST_F(ComponentSerializersTest, QuickRunNumbersAndTheOldestSave) {
  // Leaves a gap at 2. The lowest free number must therefore be 2, and not 4, the one after the
  // highest.
  for (int n : {0, 1, 3}) SaveStore::Save("gold", n, engine::SaveSettings(Singleton::QuickRunSaveFileName(n)));
  EXPECT_EQ(global->GetLowestSave(), 2);
  const auto now = std::filesystem::file_time_type::clock::now();
  // The three files were written moments apart, so their times are set by hand. They become one,
  // three and two hours old for numbers 0, 1 and 3, which makes 1 the oldest although it is
  // neither the first nor the last number.
  std::filesystem::last_write_time(data / Singleton::QuickRunSaveFileName(0), now - std::chrono::hours(1));
  std::filesystem::last_write_time(data / Singleton::QuickRunSaveFileName(1), now - std::chrono::hours(3));
  std::filesystem::last_write_time(data / Singleton::QuickRunSaveFileName(3), now - std::chrono::hours(2));
  Touch("knwRun9999_7.sav");  // another account's
  EXPECT_EQ(TooManySavesBox::OldestSave(), 1);

  engine::GameObject* window = engine::GameObject::Create("TooManySaves");
  auto* box = window->AddComponent<TooManySavesBox>();
  // The component needs its window set before the call; here the window is the object that carries
  // it.
  box->box = window;
  // Must remove the file found above as the oldest and leave the others, then make its number the
  // current one.
  box->DeleteOldestSave();
  EXPECT_FALSE(Has(Singleton::QuickRunSaveFileName(1)));
  EXPECT_TRUE(Has(Singleton::QuickRunSaveFileName(0)));
  EXPECT_TRUE(Has("knwRun9999_7.sav"));
  EXPECT_EQ(global->saveNumber, 1) << "the new run takes the freed number";
}

}  // namespace
}  // namespace saves_test
