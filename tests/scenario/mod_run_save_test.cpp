// A mod item in a run saved across a restart of the game: one process enables two packs on the
// mod screen, spawns the bow of one (it makes the arrow of the other) through the spawn menu,
// puts it in the bag and saves; a new process starts with the packs the screen saved and
// continues the run as the title's continue does, and finds the bow in its place with its
// picture, its card's texts and, two seconds on, its arrow.
#include <sstream>

#include "another_process.h"
#include "cards/card.h"
#include "items/item2.h"
#include "mod_steps.h"
#include "mods/mod_item_loader.h"
#include "mods/mod_log.h"
#include "mods/mod_selection.h"
#include "mods/modded_item.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "saves/save_manager.h"

namespace scenario {
namespace {

using engine::KeyCode;

class ModRunSave : public ModRun {
 protected:
  ModRunSave() : ModRun({"archer", "fletcher"}) {}

  /// The bow, when it is there (a mod item's object is named after its pack and its name).
  static ItemMovement* Bow() {
    for (ItemMovement* item : ItemMovement::allItems) {
      if (Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName("archer Yew Bow")) return item;
    }
    return nullptr;
  }

  /// The first life: both packs enabled, the bow spawned and put in the bag, the run saved;
  /// the bow's place written down.
  void EnableSpawnAndSave() {
    StartGameAndRun();
    Ctrl(KeyCode::M);
    for (const char* pack : {"Fletcher's Pack", "Archer's Pack"}) {
      ASSERT_TRUE(Row(pack)) << pack;
      Click(Row(pack)->modEnabledUI->gameObject());
      ASSERT_TRUE(Row(pack)->modpack->loaded) << pack;
    }
    Click(engine::FindObjectOfType<ModSelection>()->closeButton->gameObject());
    engine.RunSeconds(0.5f);
    SpawnThroughTheMenu(U"yew");
    // The spawn menu's Ctrl+S is not the run's save key.
    EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() / "knwRun_0.sav"));
    ItemMovement* bow = Bow();
    ASSERT_TRUE(bow);
    const std::optional<Vector2> place = FirstFreePlace(*bow);
    ASSERT_TRUE(place);
    DragAndDrop(At(*bow), *place);
    ASSERT_TRUE(bow->inGrid);
    engine.RunSeconds(1);  // the drop settles
    TapKey(KeyCode::S);
    ASSERT_TRUE(engine.RunUntil([] { return SaveManager::main->isSavingOrLoading; }, 5)) << "the save started";
    ASSERT_TRUE(engine.RunUntil([] { return !SaveManager::main->isPreparingSave && !SaveManager::main->isSavingOrLoading; }, 5));
    std::ostringstream at;
    at << At(*bow).x << ' ' << At(*bow).y;
    ASSERT_TRUE(engine::File::WriteAllText(placeFile, at.str()));
  }

  const std::filesystem::path placeFile = engine::Application::persistentDataPath() / "bow.txt";
};

TEST_F(ModRunSave, AModItemSavedInARunComesBackAfterARestartWithItsPictureTextsAndReferences) {
  InAnotherProcess([&] { EnableSpawnAndSave(); });
  ASSERT_FALSE(HasFatalFailure());

  // The second life starts with the packs the screen saved and continues the run.
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  Singleton::Instance->character = Character::CharacterName::Dadod;
  Singleton::Instance->completedTutorial = true;
  Singleton::Instance->loadSave = true;
  app::RegisterFirstScene(app::kGameScene);
  engine::SceneManager::LoadScene(app::kFirstScene);
  ASSERT_TRUE(engine.RunUntil(
      [] { return TutorialManager::main && !TutorialManager::main->isLoading && SaveManager::main && !SaveManager::main->isSavingOrLoading && Bow(); },
      30))
      << "the run continued with the bow";
  engine.RunSeconds(1.5f);  // the loaded items go to their places
  LangaugeManager::main->SetLanguage("English");
  ItemMovement* bow = Bow();
  const auto& lookup = ModItemLoader::main->modItemLookup;
  ASSERT_TRUE(lookup.contains("archer###yew bow") && lookup.contains("fletcher###fletched arrow")) << "the saved packs loaded at start";

  std::istringstream saved(engine::File::ReadAllText(placeFile).value_or(""));
  Vector2 place;
  saved >> place.x >> place.y;
  EXPECT_TRUE(bow->inGrid);
  EXPECT_EQ(At(*bow), place);
  const auto* picture = bow->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(picture && picture->sprite);
  EXPECT_EQ(picture->sprite->texture()->EncodeToPNG(),
            lookup.at("archer###yew bow")->GetComponent<engine::SpriteRenderer>()->sprite->texture()->EncodeToPNG());

  // Its card reads its own name.
  Tap(At(*bow));
  ASSERT_TRUE(bow->previewCard);
  EXPECT_EQ(bow->previewCard->GetComponentInChildren<Card>()->displayName->text(), "Yew Bow");

  engine.RunSeconds(ModdedItem::kResolveDelay + 0.5f);
  const Item2& item = *bow->GetComponent<Item2>();
  ASSERT_FALSE(item.createEffects.empty());
  ASSERT_FALSE(item.createEffects[0]->itemsToCreate.empty());
  EXPECT_EQ(item.createEffects[0]->itemsToCreate[0].get(), &lookup.at("fletcher###fletched arrow")->gameObject());
  // The texts came back without a clash with those the pack registered at start.
  for (const ModLogEntry& entry : ModLog::GetLogs()) {
    EXPECT_EQ(entry.Message().find("Cannot restore"), std::string::npos) << entry.Message();
  }
}

}  // namespace
}  // namespace scenario
