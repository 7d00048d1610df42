// The front end's part of the scene "Game", read from the run start's authored file.
#include "frontend/frontend_install.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "combat/player.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "core/ui_kit.h"
#include "core/user_manager.h"
#include "frontend/frontend_templates.h"
#include "frontend/item_atlas.h"
#include "frontend/new_unlock_manager.h"
#include "frontend/player_stat_tracking.h"
#include "frontend/tutorial_manager.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "presentation/top_buttons.h"
#include "run/game_manager.h"
#include "publisher/game_entry.h"
#include "publisher/procedure_dirty_word_prepare.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_save_manager.h"

namespace frontend {
namespace {

using engine::GameObject;
using engine::OrderedJson;
using Object = engine::Ref<GameObject> TutorialManager::*;

/// A new story's first run plays this mission.
constexpr const char* kTutorialMission = "The First Descent";

// Equips scenes with the front end's objects, either by copying registered templates into the
// scene or by handing the templates to managers that keep them as references. Installers that look
// templates up have them registered first, directly or through InstallUserMenus. The run start
// alone is driven by a JSON file: InstallRunStart parses it, Read and ReadFloors fill the
// TutorialManager, and a failure on the way is thrown as an exception and logged there. Managers
// reached through a static main are tested first, either to skip a second creation or to leave out
// a step.
engine::Transform* Tagged(const char* tag) {
  GameObject* found = GameObject::FindWithTag(tag);
  return found ? &found->transform() : nullptr;
}

/// A copy of the named template in the scene under `parent`, switched off until it is wanted.
GameObject* Placed(const OrderedJson& name, engine::Transform* parent) {
  GameObject* copy = engine::Instantiate(*authored::TemplateNamed(name.get<std::string>()), parent);
  copy->SetActive(false);
  return copy;
}

/// {"veroridRooms": {"template": name, "position": [x, y]}, ...}: each floor among the map's rooms.
void ReadFloors(TutorialManager& start, const OrderedJson& floors) {
  // Pairs each authored key with the member it fills, so one loop serves all the floors. A new
  // floor needs a row here and a Ref<GameObject> member.
  static const std::pair<const char*, Object> kFloors[] = {
      {"veroridRooms", &TutorialManager::veroridRooms},         {"tutorialRooms", &TutorialManager::tutorialRooms},
      {"ve8TutorialRooms", &TutorialManager::ve8TutorialRooms}, {"vuziTutorialRooms", &TutorialManager::vuziTutorialRooms},
      {"testingRooms", &TutorialManager::testingRooms}};
  authored::Fields fields(floors);
  for (const auto& [key, member] : kFloors) {
    // The init-capture turns the structured binding into an ordinary variable, because C++17 does
    // not let a lambda capture the binding itself.
    fields.With(key, [&, member = member](const OrderedJson& value) {
      authored::Fields floor(value);
      GameObject* placed = nullptr;
      floor.With("template", [&](const OrderedJson& name) { placed = Placed(name, Tagged("RoomsParent")); });
      engine::Vector2 at;
      floor.ReadVector("position", at);
      floor.Done();
      // Thrown before the member is assigned, so a floor without a template leaves its reference
      // as it was.
      if (!placed) throw std::invalid_argument("a floor needs its template");
      // The position is local to the rooms' parent: "position": [3, -2] puts the floor at (3, -2,
      // 0) there.
      placed->transform().SetLocalPosition({at.x, at.y, 0});
      start.*member = placed;
    });
  }
  fields.Done();
}

// Appends references to the templates themselves, in authored order and without clearing the list,
// so reading into the same list twice would double its entries.
void ReadTemplates(authored::Fields& fields, const char* key, std::vector<engine::Ref<GameObject>>& list) {
  fields.With(key, [&](const OrderedJson& names) {
    authored::Fields::Each(names, [&](const OrderedJson& name, size_t) {
      list.push_back(authored::TemplateNamed(name.get<std::string>()));
    });
  });
}

void Read(TutorialManager& start, const OrderedJson& document) {
  authored::Fields fields(document);
  fields.With("standardRunType", [&](const OrderedJson& name) {
    // The name is resolved while reading, so an unknown run type stops the read here with its name
    // in the message instead of leaving a null for the start of a run.
    start.standardRunType = RunTypeAssets::Get().FindRunType(name.get<std::string>());
    if (!start.standardRunType) throw std::invalid_argument("no run type named " + name.dump());
  });
  fields.With("floors", [&](const OrderedJson& floors) { ReadFloors(start, floors); });
  // Looked up once for the three hints placed below; without the tagged object they are given a
  // null parent.
  engine::Transform* canvas = Tagged("UI Canvas");
  // The opening message is the basic tutorial's opening event.
  fields.With("tutorialStartEventMaster", [&](const OrderedJson& name) {
    // Both members refer to the same copy, so switching one on or off does the same to the other.
    start.tutorialStartEventMaster = start.tutorialEvent = Placed(name, canvas);
  });
  fields.With("moveHereText", [&](const OrderedJson& name) { start.moveHereText = Placed(name, canvas); });
  fields.With("OnClickMap", [&](const OrderedJson& name) { start.OnClickMap = Placed(name, canvas); });
  // This hint gets no parent, unlike the ones on the canvas, and the member keeps its transform
  // rather than the object.
  fields.With("clickMe", [&](const OrderedJson& name) { start.clickMe = &Placed(name, nullptr)->transform(); });
  // These members hold the templates, not copies in the scene. Whoever uses them has to
  // instantiate them, since a change made through the reference would alter the template.
  static const std::pair<const char*, Object> kTemplates[] = {{"introCinematic", &TutorialManager::introCinematic},
                                                              {"ve8CorePrefab", &TutorialManager::ve8CorePrefab},
                                                              {"verorid", &TutorialManager::verorid},
                                                              {"classicVerorid", &TutorialManager::classicVerorid}};
  for (const auto& [key, member] : kTemplates) {
    fields.With(key, [&, member = member](const OrderedJson& name) {
      start.*member = authored::TemplateNamed(name.get<std::string>());
    });
  }
  ReadTemplates(fields, "ve8TutorialItems", start.ve8TutorialItems);
  ReadTemplates(fields, "vuziTutorialItems", start.vuziTutorialItems);
  fields.Done();
}

}  // namespace

// Registration comes first because Read looks templates up by name. The grid template is borrowed
// from the player, so the player must exist by now for it to be set.
void InstallRunStart(TutorialManager& start) {
  FrontendTemplates::RegisterAll();
  if (Player::main) start.gridPrefab = Player::main->gridPrefab;
  const auto file = engine::Application::contentPath() / "config" / "run_start.json";
  // Stays as it is when the file gives no text, since the parser is then not run; for text that
  // does not parse, the parser is handed this string to put its own reason in.
  std::string why = "cannot be read";
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  const std::optional<OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  // One handler covers a missing file, bad JSON and bad content. Members assigned before the
  // failure keep their new values, so the manager can end up partly filled.
  try {
    if (!document) throw std::invalid_argument(why);
    Read(start, *document);
  } catch (const std::exception& e) {
    engine::Debug::LogError(file.string() + ": " + e.what());
  }
}

// Does nothing without the canvas or the template. There is no check for an earlier list, so each
// call adds another.
void InstallRunTally() {
  FrontendTemplates::RegisterAll();
  engine::Transform* canvas = Tagged("UI Canvas");
  GameObject* tally = engine::Templates::Get("RunTally");
  if (canvas && tally) engine::Instantiate(*tally, canvas);
}

void InstallUserMenus() {
  FrontendTemplates::RegisterAll();
  // An existing host keeps the templates it was given; a repeated call then does no more than
  // register.
  if (UserManager::main) return;
  auto* menus = GameObject::Create("UserManager")->AddComponent<UserManager>();
  menus->pauseMenu = engine::Templates::Get("PauseMenu");
  menus->optionsMenu = engine::Templates::Get("Options");
  menus->itemAtlas = engine::Templates::Get("ItemAtlas");
}

void InstallAtlasReference() {
  FrontendTemplates::RegisterAll();
  GameObject* window = engine::Templates::Get("ItemAtlas");
  // The component belongs to the template, not to a window open in the scene. Both managers must
  // exist before this call to receive it, and a missing template gives them null.
  ItemAtlas* atlas = window ? window->GetComponent<ItemAtlas>() : nullptr;
  if (DebugItemManager::main) DebugItemManager::main->itemAtlas = atlas;
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->itemAtlas = atlas;
}

void InstallUnlockWindows() {
  FrontendTemplates::RegisterAll();
  if (NewUnlockManager::main) return;
  auto* unlocks = GameObject::Create("NewUnlockManager")->AddComponent<NewUnlockManager>();
  // One template serves both kinds of announcement, so a change to it shows in both.
  unlocks->newItemWindowPrefab = unlocks->newCostumeWindowPrefab = engine::Templates::Get("NewItemWindow");
}

namespace {

/// The top bar's button to the pause menu, for the pointer only: a pad has its own key to it.
void InstallPauseButton() {
  if (engine::Transform* canvas = Tagged("UI Canvas")) {
    engine::GameObject* pointerOnly = ui_kit::Rect(*canvas, "PauseTopButtons", {}, {});
    pointerOnly->AddComponent<TopButtons>();
    // The press looks the UserManager up anew rather than capturing it, so the button holds no
    // pointer that could outlive the host.
    ui_kit::KeyButton(pointerOnly->transform(), "PauseButton", "pmOpen", {-586, 336}, {96, 40}, [] {
      if (UserManager::main) UserManager::main->ShowPauseMenu();
    });
  }
}

}  // namespace

void InstallRunMenus(GameManager& run) {
  // Must precede the lookup of "Options", which relies on the registration done inside.
  InstallUserMenus();
  run.options = engine::Templates::Get("Options");
  InstallPauseButton();
}

void InstallTownMenus() {
  InstallUserMenus();
  InstallPauseButton();
}

void InstallTitle(engine::Transform& canvas) {
  FrontendTemplates::RegisterAll();
  // A mission already chosen is kept. This happens before the title's template is looked up, so
  // the mission is set even when that template is missing.
  if (Singleton* global = Singleton::Instance; global && !global->tutorialMission) {
    global->tutorialMission = RunTypeAssets::Get().FindMission(kTutorialMission);
  }
  GameObject* title = engine::Templates::Get("MainMenu");
  // Leaving here also skips the word filter and the pop-up manager below.
  if (!title) return;
  engine::Instantiate(*title, &canvas);
  // The word filter readies its list once the shell is there (it is made by the boot scene).
  if (GameEntry::DirtWord()) GameObject::Create("DirtyWordPrepare")->AddComponent<ProcedureDirtyWordPrepare>();
  // Refusals from the title's screens float up as the title's own pop-up.
  auto* popUps = GameObject::Create("PopUps")->AddComponent<PopUpManager>();
  popUps->popUpPrefab = engine::Templates::Get("TitlePopUp");
}

void InstallCreditsRoll(engine::Transform& canvas) {
  FrontendTemplates::RegisterAll();
  if (GameObject* roll = engine::Templates::Get("CreditsRoll")) engine::Instantiate(*roll, &canvas);
  for (const char* member : {"ParadeMember1", "ParadeMember2", "ParadeMember3"}) {
    // The figures have no canvas parent: each stands at its template's own position with no
    // rotation, and a missing one is skipped without stopping the others.
    if (GameObject* figure = engine::Templates::Get(member)) engine::Instantiate(*figure, figure->transform().position(), 0);
  }
}

void InstallPlayerStatTracking() {
  if (PlayerStatTracking::main) return;
  GameObject* statistics = GameObject::Create("PlayerStatTracker");
  // Tagged before the component is added, so code that runs on adding it already finds the tag.
  statistics->tag = "PlayerStatTracker";
  statistics->AddComponent<PlayerStatTracking>();
}

}  // namespace frontend
