// GameManager: the record's life, the per-frame step, the hero's death, the viewed-event stack,
// the small queries, and the battle's own calls on the run.
#include "run/game_manager.h"

#include <algorithm>

#include "backpack/grid_block.h"
#include "backpack/item_movement.h"
#include "cards/context_menu_manager.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "frontend/tutorial_manager.h"
#include "heroes/stackable_item.h"
#include "heroes/ve8_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/light_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "presentation/analytics_manager.h"
#include "presentation/pulse_image.h"
#include "presentation/sound_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"
#include "saves/save_manager.h"

GameManager* GameManager::main = nullptr;

namespace {

using engine::KeyCode;
using Sequence = TutorialManager::TutorialSequence;

// SetActive is called on a real change of state only, which lets the per-frame steps call this
// freely. A null object is ignored.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void Show(const engine::Ref<engine::Transform>& object, bool shown) {
  if (object) Show(engine::Ref<engine::GameObject>(&object->gameObject()), shown);
}

bool InTutorialStep(const TutorialManager* tutorial, Sequence step) {
  return tutorial && tutorial->tutorialSequence == step;
}

}  // namespace

// ---- life ----

void GameManager::Awake() { main = this; }

void GameManager::OnDestroy() {
  // Awake overwrites `main` without a test, so an older manager that dies later must leave the
  // newer one's pointer in place.
  if (main == this) main = nullptr;
}

void GameManager::Start() {
  Singleton* state = Singleton::Instance;
  if (state && state->storyMode) {
    // The id in front of the key keeps a separate count for each id. An unset key reads as 0, so
    // the first story run stores 1.
    const std::string key = SDKRuntimeData::id + "GoAdventuringCount";
    const int count = engine::PlayerPrefs::GetInt(key, 0) + 1;
    engine::PlayerPrefs::SetInt(key, count);
    engine::Debug::Log("计数" + std::to_string(count));
  } else {
    Show(quitToMenuButton, true);
    Show(retryRunButton, true);
    Show(quitToRodaruzButton, false);
  }

  if (engine::GameObject* grid = engine::GameObject::FindWithTag("GridParent")) mainGridParent = &grid->transform();
  runTypeManager = engine::FindObjectOfType<RunTypeManager>();
  if (engine::GameObject* title = engine::GameObject::FindWithTag("RunTypeText")) {
    runTypeText = title->GetComponentInChildren<engine::TextLabel>(true);
  }
  ChangeGold(0);
  ChangeCurse(0);
  Show(carvingSpacerForVuzi, state && state->character == Character::CharacterName::Zodo);

  rewardItems.clear();
  vE8Manager = GetComponent<VE8Manager>();
  analyticsManager = GetComponent<AnalyticsManager>();
  saveManager = engine::FindObjectOfType<SaveManager>();
  tutorialManager = engine::FindObjectOfType<TutorialManager>();
  player = Player::main;
  // Die plays its animation through this animator, so the lookup has to happen here; without a
  // hero transform that step is skipped.
  if (playerTransform) playerAnimator = playerTransform->gameObject().GetComponent<engine::Animator>();
  if (promptTrans) promptText = promptTrans->gameObject().GetComponentInChildren<engine::TextLabel>(true);
  gameFlowManager = GameFlowManager::main;
  if (inventoryTransform) inventoryStartPosition = inventoryTransform->position();

  inventoryPhase = InventoryPhase::open;
  BuildItemLists();
  if (player) player->ChoseCharacter();
  // Provisional: the run's start sets the real first level a frame later, a loaded run the saved one.
  SetLevelFromBeginning();
  // Without the dungeon's levels the pool still follows the hero.
  if (!dungeonLevel) SetupValidItems();
  SetBrightness();
  OptionsSaveManager::ApplySettings();
  ChangeCurse(0);
}

// ---- the per-frame step ----

void GameManager::Update() {
  const Singleton* state = Singleton::Instance;
  // `development` is true only with a non-null `state`, so the `state->` that follows it further
  // down needs no test of its own.
  const bool development = state && state->developmentMode;
  if (engine::Input::GetKeyDown(KeyCode::S) && !DebugMenuChordHeld()) SaveGame();
  // A battle won while cursed offers this choice in play; the key is a developer's shortcut to it.
  if (development && engine::Input::GetKeyDown(KeyCode::V)) OfferCurseChoice();
  // Runs before the mode checks below, because they read viewingEvent and should see this frame's
  // state of the stack. EnterTestingMode comes next for the same reason: the title then shows a
  // mode entered in this very frame.
  FollowViewedEvents();
  EnterTestingMode(development);
  if (development && state->isTestingMode && tutorialManager && engine::Input::GetKeyDown(KeyCode::L) &&
      !SingleUI::IsViewingPopUp()) {
    tutorialManager->playType = TutorialManager::PlayType::testing;
  }
  if (development) {
    // The debug keys need testing mode and a clear screen. While a window or pop-up is open the
    // title falls back to the developer text and the keys are off.
    const bool debugging = tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing &&
                           !viewingEvent && !SingleUI::IsViewingPopUp();
    ShowModeTitle(debugging ? " DEBUGGING MODE" : " Dev MODE");
    if (debugging) DebugKeys();
  }
  KeyBoardControls();
  OrganizeChestTutorial();
  ShowFloor();
  HoldReorganizeItem();
  ConsiderDeath();
  ShowViewButtons();
  MarkTarget();
}

void GameManager::OfferCurseChoice() {
  OpenSelectItemDialogue(combat::GetTextByKey("ce49"), ItemSpawner::GetItems(3, {Item2::ItemType::Curse}, false, true));
  if (Player::main && Player::main->stats) {
    Player::main->stats->AddStatusEffect(StatusEffect::Type::curse, -999, Item2::Effect::MathematicalType::summative);
  }
}

void GameManager::FollowViewedEvents() {
  // A window leaves the stack when it is destroyed or no longer active in the hierarchy, so
  // closing a parent counts too.
  const auto gone = [](const engine::Ref<engine::GameObject>& top) { return !top || !top->activeInHierarchy(); };
  while (!viewingEventObject.empty() && gone(viewingEventObject.front())) {
    viewingEventObject.erase(viewingEventObject.begin());
    // With nothing left the loop ends; a null entry at the front is dropped by the next round.
    if (viewingEventObject.empty() || !viewingEventObject.front()) continue;
    // The next window governs which windows are usable: viewed again, then its duplicate dropped.
    ViewEvent(*viewingEventObject.front());
    // ViewEvent has just pushed the window again, so two entries exist at least. With A over B and
    // A closed, the stack goes from [A, B] to [B], then [B, B], and back to [B].
    viewingEventObject.erase(viewingEventObject.begin() + 1);
  }
  if (!viewingEventObject.empty() && viewingEventObject.front()) {
    // ViewEvent does not raise this flag itself, so it follows with the next per-frame step.
    viewingEvent = true;
  } else if (viewingEventObject.empty() && viewingEventThroughObject) {
    // Clears once, since ClearEvent lowers viewingEventThroughObject. With that flag down and the
    // stack empty, viewingEvent is left as it is.
    ClearEvent();
  }
}

void GameManager::EnterTestingMode(bool development) {
  // Either key will do, and changing from one to the other without a gap keeps the timer running.
  // Releasing both, or leaving developer mode, starts it from 0 again.
  const bool held = development && (engine::Input::GetKey(KeyCode::BackQuote) || engine::Input::GetKey(KeyCode::F1));
  if (!held) {
    debugTimer = 0;
    return;
  }
  debugTimer += engine::Time::deltaTime();
  // The key must be held for more than 0.5 in total: frames of 0.2 add up to 0.2, 0.4 and 0.6, so
  // the third one enters the mode. Once in it, the last test stops the steps below from repeating.
  if (debugTimer <= 0.5f || !tutorialManager || tutorialManager->playType == TutorialManager::PlayType::testing) return;
  tutorialManager->playType = TutorialManager::PlayType::testing;
  // InEmptyRoom answers false until the tutorial stands at trulyDone, so entering the mode ends
  // the tutorial as well.
  tutorialManager->tutorialSequence = Sequence::trulyDone;
  engine::Debug::Log("Entered testing mode!");
}

void GameManager::ShowModeTitle(const std::string& suffix) {
  // With the wanted suffix already in place nothing is rewritten, which keeps this cheap as a
  // per-frame call.
  if (!runTypeText || runTypeText->text().ends_with(suffix)) return;
  if (runTypeManager) runTypeManager->SetRunText();
  std::string title = runTypeText->text();
  // Cuts the previous suffix if it is still there, so suffixes do not pile up: "Run Dev MODE"
  // becomes "Run" and then "Run DEBUGGING MODE". At first modeSuffix_ is whatever the member
  // starts with; an empty one cuts nothing.
  if (title.ends_with(modeSuffix_)) title.resize(title.size() - modeSuffix_.size());
  modeSuffix_ = suffix;
  runTypeText->SetText(title + modeSuffix_);
}

void GameManager::OrganizeChestTutorial() {
  if (!InTutorialStep(tutorialManager.get(), Sequence::organizeChest)) return;
  // Once the button is showing the step is over, which keeps the prompt coroutine below from being
  // started again each frame.
  if (finishReorganizingButton && finishReorganizingButton->activeSelf()) return;
  const auto inGrid = std::ranges::count_if(Item2::allItems, [](const Item2* item) {
    return item && item->itemMovement && item->itemMovement->inGrid;
  });
  // Two items in the grid are not enough; the third one brings up the button.
  if (inGrid < 3) return;
  ShowBasicButtons(ButtonsToEnable::finishReorganizingButton, combat::GetTextByKey("gm1"), "gm1");
  StartCoroutine(HidePromptText(tutorialText, -240));
}

void GameManager::ShowFloor() {
  // Returning before the cache is written means that a label assigned later still gets its first
  // text.
  if (!floorText) return;
  // -1 stands for a missing language manager, so the label is written again when one appears.
  const int language = LangaugeManager::main ? LangaugeManager::main->chosenLanguageNum : -1;
  // The text depends on the floor and the language, and both are compared; checking the floor
  // alone would leave the old language on the label after a switch.
  if (floor == shownFloor_ && language == shownFloorLanguage_) return;
  shownFloor_ = floor;
  shownFloorLanguage_ = language;
  floorText->SetText(combat::GetTextByKey("h1") + ":" + std::to_string(floor));
}

void GameManager::HoldReorganizeItem() {
  if (!reorgnizeItem) return;
  if (reorganizePrompt && reorganizePrompt->activeInHierarchy()) {
    const engine::Vector3 at = reorgnizeItem->transform().position();
    // The item follows the prompt sideways only: x comes from the prompt, y stays at reorgGlobal
    // and z is its own.
    reorgnizeItem->transform().SetPosition({reorganizePrompt->transform().position().x, reorgGlobal.y, at.z});
  } else if (!gameFlowManager || gameFlowManager->battlePhase != GameFlowManager::BattlePhase::playerTurn) {
    engine::Destroy(reorgnizeItem.get());
  }
}

void GameManager::ShowViewButtons() {
  const bool backpackOnTop = viewingTop == ViewingTop::inventory;
  Show(mapButton, backpackOnTop);
  Show(inventoryButton, !backpackOnTop);
  if (!backpackOnTop && mapButton) {
    // Leaving the backpack view ends the button's pulse for good, as the component is removed and
    // not just paused. Later frames find none and do nothing.
    if (auto* pulse = mapButton->GetComponent<PulseImage>()) engine::Destroy(pulse);
  }
}

void GameManager::MarkTarget() {
  const GameFlowManager::BattlePhase phase =
      gameFlowManager ? gameFlowManager->battlePhase : GameFlowManager::BattlePhase::outOfBattle;
  // The order of these steps decides the marker's final state. It is shown on the target first,
  // and the later tests for a dead target and for the end of battle may hide it again in the same
  // frame.
  if (targetedEnemy && targetTransform) {
    Show(targetTransform, true);
    targetTransform->SetPosition(targetedEnemy->transform().position() + engine::Vector3{0, 0, -1});
  }
  if (phase == GameFlowManager::BattlePhase::playerTurn && !targetedEnemy) {
    Show(targetTransform, false);
    // The placing step above has already passed, so this method moves the marker to the newly
    // chosen enemy on the next update.
    TargetNextEnemy(true);
  }
  if (targetedEnemy && targetedEnemy->dead) Show(targetTransform, false);
  // Kept in step with the battle phase here once per frame; TryStartCurrentDungeonEvent reads it.
  isInBattle = phase != GameFlowManager::BattlePhase::outOfBattle;
  if (!isInBattle) Show(targetTransform, false);
}

// ---- the hero's death ----

void GameManager::ConsiderDeath() {
  // Die sets this flag, so the death sequence runs once although the health stays below 1.
  if (dead) return;
  const Player* hero = Player::main;
  // A missing hero or missing stats count as alive, which covers frames before the character is
  // set up.
  if (!hero || !hero->stats || hero->stats->health >= 1) return;
  // An effect chain still being resolved may heal the hero again.
  if (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) return;
  Die();
}

void GameManager::Die() {
  Singleton* state = Singleton::Instance;
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    meta->SaveLastRun(MetaProgressSaveManager::LastRun::Result::died);
    // The death ends the run: what it discovered is kept even if the game is closed now.
    (void)meta->SaveAll();
  }
  // Raised before the visible part of the death so that the next update does not come back here.
  dead = true;
  // Enemies, doors and buttons stop answering; the items keep their colliders.
  for (engine::BoxCollider2D* collider : engine::FindObjectsOfType<engine::BoxCollider2D>()) {
    // The parent search also spares colliders that sit on a child object of an item.
    if (!collider->gameObject().GetComponentInParent<Item2>()) collider->SetEnabled(false);
  }
  Item2::SetAllItemColors();
  // Only an ironMan run loses its save slot here; other runs keep theirs.
  if (state && state->ironMan) SaveManager::DeleteSave(state->saveNumber);

  Item2::DestroyAllItemsOutsideGrid();
  // Destroying items may change the live list, so a copy is walked.
  for (Item2* item : std::vector<Item2*>(Item2::allItems)) {
    // Items removed by the call above may still be listed; the Ref test passes over those that
    // count as destroyed.
    const engine::Ref<Item2> alive(item);
    if (!alive || !item->itemMovement) continue;
    // Items of type Fragment are removed from the grid as well, whatever other types they have.
    if (std::ranges::find(item->itemType, Item2::ItemType::Fragment) != item->itemType.end()) item->itemMovement->DelayDestroy();
  }
  // The choice offered at death needs story mode, the prefab and a front canvas to hang under; if
  // one is missing the death goes on without it.
  if (state && state->storyMode && selectItemOnDeadPrefab) {
    if (engine::GameObject* front = engine::GameObject::FindWithTag("FrontCanvas")) {
      engine::Instantiate(*selectItemOnDeadPrefab, &front->transform());
    }
  }
  FinishLimitedItemSelection();

  if (fadeOut) {
    fadeOut->SetActive(true);
    if (auto* animator = fadeOut->GetComponent<engine::Animator>()) animator->Play("fadeIn");
    fadeOut->transform().SetAsLastSibling();
  }
  if (playerAnimator) playerAnimator->Play("Player_Die");
  if (retryButton) {
    retryButton->SetActive(true);
    // The fade has just been moved to the end in the same way. With a shared parent this order
    // puts the button in front of it, so that it stays visible.
    retryButton->transform().SetAsLastSibling();
  }
  if (SoundManager* sound = SoundManager::main) {
    sound->FadeOutAllSongs(0);
    sound->PlaySFX("player_die");
    StartCoroutine(sound->PlaySongSudden2("game_over", 2, false, 0));
  }
  if (inventoryTransform) {
    // The backpack is drawn above the fade.
    const engine::GameObject& backpack = inventoryTransform->gameObject();
    // Inactive children are included, so parts of the backpack shown later also lie above the
    // fade.
    for (auto* renderer : backpack.GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->sortingOrder = 2;
    for (auto* text : backpack.GetComponentsInChildren<engine::WorldText>(true)) text->sortingOrder = 2;
    const engine::Vector3 at = inventoryTransform->position();
    // Slides the backpack to x 0 and y 0 and keeps its depth.
    StartCoroutine(MoveOverTime(inventoryTransform, {0, 0, at.z}, 0.3f));
  }
  // InEmptyRoom and TryStartCurrentDungeonEvent both require the open phase, so locking it also
  // keeps dungeon events from starting after the death.
  inventoryPhase = InventoryPhase::locked;
}

// ---- the viewed-event stack ----

void GameManager::ViewEvent(engine::GameObject& item) {
  // The newest window stands at the front. It must be pushed before SetInterfaceButtons runs,
  // because that call reads the front entry to decide what stays usable.
  viewingEventObject.emplace(viewingEventObject.begin(), &item);
  viewingEventThroughObject = true;
  SetInterfaceButtons(false);
}

void GameManager::ClearEvent() {
  // Drops every open entry at once, not just the top one, and then makes all canvas groups
  // interactable again.
  viewingEventObject.clear();
  viewingEvent = false;
  viewingEventThroughObject = false;
  SetInterfaceButtons(true);
}

void GameManager::SetInterfaceButtons(bool myChange) {
  std::vector<engine::CanvasGroup*> aroundTop;
  if (!viewingEventObject.empty() && viewingEventObject.front()) {
    // Groups on the window's ancestors are collected too; otherwise a window whose group sits on a
    // parent would be switched off along with the rest.
    for (engine::Transform* t = &viewingEventObject.front()->transform(); t; t = t->parent()) {
      if (auto* group = t->gameObject().GetComponent<engine::CanvasGroup>()) aroundTop.push_back(group);
    }
  }
  for (engine::CanvasGroup* group : engine::FindObjectsOfType<engine::CanvasGroup>(true)) {
    // With `myChange` true each group is enabled. With false only the collected ones are: for a
    // window W under a canvas C, groups on W and C stay on and one on a sibling of W goes off.
    group->interactable = myChange || std::ranges::find(aroundTop, group) != aroundTop.end();
  }
}

// ---- queries and small operations ----

bool GameManager::InEmptyRoom(bool ignoreText) const {
  // Each test below is a reason to answer no, and an object that is not there gives no such
  // reason.
  if (saveManager && saveManager->isSavingOrLoading) return false;
  // One child is tolerated; a second one means the room is not empty.
  if (combatVisualTransform && combatVisualTransform->childCount() > 1) return false;
  // `ignoreText` waives this test alone, so a caller can ask while a window is open.
  if (viewingEvent && !ignoreText) return false;
  if (gameFlowManager && gameFlowManager->battlePhase != GameFlowManager::BattlePhase::outOfBattle) return false;
  if (inventoryPhase != InventoryPhase::open || limitedItemReorganize) return false;
  if (tutorialManager && tutorialManager->tutorialSequence != Sequence::trulyDone) return false;
  // Falls back to the static figure when none is linked. Without any figure nobody is moving, so
  // the answer is true.
  const DungeonPlayer* figure = dungeonPlayer ? dungeonPlayer.get() : DungeonPlayer::main;
  return !figure || !figure->isMoving;
}

bool GameManager::EnemiesInDungeon() const {
  using Type = DungeonEvent::DungeonEventType;
  return std::ranges::any_of(DungeonEvent::FindAllDungeonEvents(), [](const DungeonEvent* event) {
    return !event->IsFinished() && (event->dungeonEventType == Type::Enemy || event->dungeonEventType == Type::Elite);
  });
}

void GameManager::AnalyzeEnemies() {
  // Without an analytics manager the values of the last call stay as they are.
  if (!analyticsManager) return;
  currentEnemyEncounter.clear();
  currentHealthAmount = Player::main && Player::main->stats ? Player::main->stats->health : 0;
  for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
    // The separator goes in front of each name, so enemies A and B give ", A, B".
    currentEnemyEncounter += ", " + Item2::GetDisplayName(enemy->gameObject().name);
  }
}

void GameManager::TryStartCurrentDungeonEvent() {
  // These tests overlap with InEmptyRoom but leave out the tutorial and the figure's movement, so
  // the two are not interchangeable.
  if (travelling || isInBattle || viewingEvent || inventoryPhase != InventoryPhase::open) return;
  DungeonPlayer* figure = DungeonPlayer::main;
  if (!figure) return;
  const engine::Vector3 at = figure->transform().position();
  DungeonEvent* event = DungeonPlayer::GetRelevantEvent(at.x, at.y);
  if (!event) return;
  // A null entry means that an item the event was to spawn no longer exists. An event without
  // items has no such entry and starts normally.
  const bool itemGone = std::ranges::any_of(event->itemsToSpawn, [](const auto& item) { return !item; });
  if (itemGone) {
    // The event is not started in this case; the figure looks again for what it can reach.
    figure->FindReachableEvents();
  } else {
    figure->StartEvent();
  }
}

void GameManager::ExecuteScript() {
  // The sound plays even when the tests below find nothing to use.
  combat::PlaySound("menuBlip");
  const ContextMenuManager* menu = ContextMenuManager::main;
  if (!menu || !menu->selectedItem || !menu->selectedItemMovement || !menu->selectedItemMovement->inGrid) return;
  menu->selectedItemMovement->ClickItem(false, false, true);
}

void GameManager::SetAllSpritesToLayer0() {
  if (!inventoryTransform) return;
  // Resets the sprites only. World texts, which Die raises as well, keep their order.
  for (auto* renderer : inventoryTransform->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->sortingOrder = 0;
  }
}

void GameManager::SetBrightness() {
  if (globalLight && Singleton::Instance) globalLight->intensity = Singleton::Instance->brightness;
}

void GameManager::CheatButton() {
  if (Singleton::Instance && Singleton::Instance->developmentMode && Player::main) Player::main->ChangeAP(99);
}

// ---- the battle's calls ----

engine::Coroutine GameManager::SetEnemyIntentions() {
  // The list may change while an enemy's sequence is awaited, so a copy is walked. It holds Refs
  // and not plain pointers so that an enemy destroyed in the meantime tests as null. Each enemy
  // waits for the one before it.
  for (const engine::Ref<Enemy>& enemy : std::vector<engine::Ref<Enemy>>(Enemy::allEnemies.begin(), Enemy::allEnemies.end())) {
    if (enemy && !enemy->dead) co_await enemy->SetIntention();
  }
}

void GameManager::RotateAll(float direction) {
  if (SingleUI::IsViewingPopUp()) return;
  // Both lists are copied before the walk in case turning a piece changes them. Each item is asked
  // to turn, whereas a grid block is asked only while it is being dragged.
  for (ItemMovement* item : std::vector(ItemMovement::allItems)) item->Rotate(direction);
  for (GridBlock* block : std::vector(GridBlock::allGridBlocks)) {
    if (block->isDragging) block->Rotate(direction);
  }
}

bool GameManager::AreasForSpecialReorganizationIncludes(engine::Vector2 pos, const engine::Transform* gridParent) const {
  for (const auto& area : areasForSpecialReorganizations) {
    // A position counts for its own grid alone: the same coordinates under another parent do not
    // match. `pos` must therefore be local to `gridParent`.
    if (area.gridParent.get() != gridParent) continue;
    for (engine::Vector2 allowed : area.localPositions) {
      if (allowed == pos) return true;
    }
  }
  return false;
}

void GameManager::EndChooseItem() {
  if (GameFlowManager::main && GameFlowManager::main->selectedItem) GameFlowManager::main->DeselectItem();
  selectedItem = nullptr;
  // Only the choose phase goes back to open. A phase locked by the hero's death stays locked.
  if (inventoryPhase == InventoryPhase::choose) inventoryPhase = InventoryPhase::open;
}

void GameManager::DeselectItem() {
  selectedItem = nullptr;
  // The selection is gone at once, while the prompt is hidden by a sequence that runs on
  // afterwards.
  StartCoroutine(HidePromptText(promptTrans, -105));
}

namespace {
// The hero may act on the target: the player's turn, a living target and an action point.
bool CanActOnTarget(const GameManager& run) {
  // A true result guarantees that GameFlowManager::main is set, and both buttons use it without a
  // test of their own. Action points are not checked here but in HasActionPoint.
  const GameFlowManager* flow = GameFlowManager::main;
  if (!flow || flow->battlePhase != GameFlowManager::BattlePhase::playerTurn) return false;
  if (!run.targetedEnemy || run.targetedEnemy->dead) return false;
  return true;
}

// A refusal opens a pop-up, so this has to be asked last; asked earlier, it would complain about
// points when there is no target to act on.
bool HasActionPoint(GameManager& run) {
  if (Player::main && Player::main->AP >= 1) return true;
  run.CreatePopUp(combat::GetTextByKey("gm15"));
  return false;
}
}  // namespace

void GameManager::ScratchButton() {
  // The tests run from left to right: the second one uses the manager that the first has proved to
  // exist.
  if (!CanActOnTarget(*this) || !GameFlowManager::main->IsComplete() || !HasActionPoint(*this)) return;
  // The sequence is started on the flow manager, not on this object.
  GameFlowManager::main->StartCoroutine(GameFlowManager::main->Scratch(3, 1, false));
}

void GameManager::WhistleButton() {
  if (!CanActOnTarget(*this) || !HasActionPoint(*this)) return;
  GameFlowManager::main->StartCoroutine(GameFlowManager::main->Whistle());
}
