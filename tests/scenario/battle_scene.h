#pragma once
// The scene "Game" in the headless loop for one battle, played through scripted input only.
// The camera stands at the origin with 64 pixels to a unit, so a world point (x, y) is the
// screen pixel (640 + 64x, 360 + 64y). A new quick run starts as the title starts one; the
// player packs the starting items into the bag, and the line-up's fight waits in a room beside
// the hero, which he walks into to start the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/fight_room.h"
#include "app/game_scene.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_button_and_cost.h"
#include "cards/context_menu_manager.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "core/tutorial_pop_up_manager.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "heroes/zodo.h"
#include "frontend/replacement_text.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/render/texture.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "practice_items.h"
#include "tests/support/kept_picture.h"

namespace scenario {

using engine::Vector2;
using Phase = GameFlowManager::BattlePhase;

/// The screen pixel of a world point.
inline Vector2 Screen(Vector2 world) { return {640 + world.x * 64, 360 + world.y * 64}; }

/// Who fights in a battle scene.
struct BattleLineup {
  Character::CharacterName hero = Character::CharacterName::Dadod;
  /// Enemy template names, left to right.
  std::vector<std::string> enemies{"Rat", "Pickpocket"};
};

class BattleScene : public ::testing::Test {
 protected:
  BattleScene() {
    // The window stack lives across engines; this engine's clock starts again at 0.
    SingleUI::windows().lastTimeOpened = -1;
    app::RegisterGameScene();
  }
  ~BattleScene() override { Item2::allItems.clear(); }

  /// Starts a new quick run for the line-up's hero, who starts with `startingObjects` instead of
  /// his own when they are given; once the run's start is done the player packs the starting
  /// items into the bag, and the line-up's fight (when it has enemies) is laid in a room beside
  /// the hero.
  void Open(BattleLineup lineup, std::vector<std::string> startingObjects = {}) {
    lineup_ = std::move(lineup);
    battleStarted_ = false;
    enemies_.clear();
    fightRoom_ = nullptr;
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton* global = Singleton::Instance;
    global->character = lineup_.hero;
    // A returning player's new run, as the title and a retry start one.
    global->completedTutorial = true;
    global->loadSave = false;
    engine::SceneManager::LoadScene(app::kGameScene);
    engine.RunFrames(1);  // the run's start has read the account's progress and waits a frame
    // A returning player has seen every tutorial; the tutorial scenarios start afresh.
    if (tutorialsSeen) *TutorialManager::main->completedTutorials = TutorialPopUpManager::main->GetAllTutorials();
    if (!startingObjects.empty()) {
      for (const auto& definition : Player::main->characterProperties) {
        if (definition->characterName == lineup_.hero) definition->startingObjects = startingObjects;
      }
    }
    ASSERT_TRUE(engine.RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }, 10));
    run = GameManager::main;
    flow = GameFlowManager::main;
    hero = Player::main;
    ASSERT_TRUE(engine.RunUntil([&] { return !LayingOut(); }, 10));
    PackStartingItems();
    if (!lineup_.enemies.empty()) {
      fightRoom_ = app::LayFightBesideHero(lineup_.enemies);
      ASSERT_NE(fightRoom_, nullptr);
    }
    engine.RunSeconds(0.5f);  // the drops that packed the starting objects settle
  }

  /// Waits, in a scene "Game" being loaded, until its run's start has begun and then is done.
  bool RunUntilTheRunHasStarted(float seconds = 20) {
    return engine.RunUntil([] { return TutorialManager::main && TutorialManager::main->isLoading; }, seconds) &&
           engine.RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }, seconds);
  }

  /// The run is still laying loose items out beside the bag.
  bool LayingOut() const {
    return (run && run->moveAllItemsCoroutine) ||
           std::ranges::any_of(ItemMovement::allItems, [](const ItemMovement* item) { return item->isTransiting; });
  }

  /// What the player does first: each starting item the run laid beside the bag goes to the
  /// first place in the bag where it fits, top row first, left to right.
  void PackStartingItems() {
    for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
      if (item->inGrid || item->returnsToOutOfInventoryPosition || !item->moveToItemTransform) continue;
      if (Zodo::main && Zodo::main->CardIsOwned(item->gameObject())) continue;  // the deck's carvings
      const std::optional<Vector2> place = FirstFreePlace(*item);
      if (!place) {
        ADD_FAILURE() << "no room in the bag for " << item->gameObject().name;
        continue;
      }
      item->transform().SetPosition({place->x, place->y, 0});
      item->AddToGrid(false);
    }
  }

  /// The centre the item takes when its top-left cell lies on the first square, in reading
  /// order, from which all of it lies on free squares.
  static std::optional<Vector2> FirstFreePlace(ItemMovement& item) {
    const std::vector<Vector2> places = FreePlaces(item, 1);
    if (places.empty()) return std::nullopt;
    return places.front();
  }
  /// The centres the item may take on free squares (where it lies counts as free), in reading
  /// order of their top-left cells; at most `most` of them.
  static std::vector<Vector2> FreePlaces(ItemMovement& item, size_t most = SIZE_MAX) {
    std::vector<GridSquare*> squares(GridSquare::allGrids.begin(), GridSquare::allGrids.end());
    std::sort(squares.begin(), squares.end(), [](const GridSquare* a, const GridSquare* b) {
      const engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    const Vector2 offset{(item.size.x - 1) / 2, -(item.size.y - 1) / 2};
    std::vector<Vector2> places;
    for (const GridSquare* square : squares) {
      if (places.size() >= most) break;
      const engine::Vector3 cell = square->transform().position();
      const Vector2 centre{cell.x + offset.x, cell.y + offset.y};
      ItemMovement::Objects grids, items;
      item.TestAtPosition(centre, grids, items);
      std::erase(items, &item.gameObject());
      if (items.empty() && static_cast<int>(grids.size()) == item.GetSpacesNeeded()) places.push_back(centre);
    }
    return places;
  }

  /// The hero walks into the fight's room and the battle is set out: the bag back in, the
  /// enemies in their places on the line.
  void StartBattle() {
    WalkIntoTheFight();
    engine.RunSeconds(1.5f);
  }
  /// The hero walks into the fight's room: the map shown by its button, the room clicked twice
  /// (the first shows the way); returns in the frame the battle starts, as he arrives.
  void WalkIntoTheFight() {
    ASSERT_NE(fightRoom_, nullptr) << "the fight's room is gone";
    if (run->viewingTop != GameManager::ViewingTop::map) {
      ClickButton(*engine::GameObject::FindWithTag("MapButton"));
      engine.RunSeconds(1);
    }
    ClickAt(fightRoom_->position());
    ClickAt(fightRoom_->position());
    ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase != Phase::outOfBattle; }, 10)) << "the fight did not start";
    battleStarted_ = true;
    engine::Transform* line = hero->transform().parent();
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
      if (enemy->transform().parent() == line) enemies_.emplace_back(enemy);
    }
    std::sort(enemies_.begin(), enemies_.end(), [](const engine::Ref<Enemy>& a, const engine::Ref<Enemy>& b) {
      return a->transform().position().x < b->transform().position().x;
    });
  }
  [[nodiscard]] bool BattleStarted() const { return battleStarted_; }
  /// Dadod's fight against a rat and a pickpocket, won by two blows of a heavy practice hammer:
  /// returns a second after the after-battle button (which opens the level-up) is shown.
  void WinAFightWorthALevelUp() {
    PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 40, Item2::Effect::Target::enemy, {150, 150, 160, 255});
    Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}}, {"Practice Hammer"});
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    for (int blow = 0; blow < 2 && Enemy::EnemiesAlive(); ++blow) {
      Tap(At(*Item("Practice Hammer")));
      ClickButton(*MenuButton(ContextMenuButton::Type::useItem));
    }
    ASSERT_TRUE(engine.RunUntil([&] { return Won() && run->afterBattleButton->activeInHierarchy(); }, 10));
    engine.RunSeconds(1);
  }
  /// The battle is over and the hero stands / has fallen.
  [[nodiscard]] bool Lost() const { return GameManager::main && GameManager::main->dead; }
  [[nodiscard]] bool Won() const {
    const GameFlowManager* battle = GameFlowManager::main;
    return battleStarted_ && !Lost() && battle && battle->battlePhase == Phase::outOfBattle && !battle->endingCombat &&
           !battle->AnyEnemiesAlive();
  }
  /// The room laid beside the hero for the line-up's fight.
  [[nodiscard]] DungeonRoom* fightRoom() const { return fightRoom_; }
  /// The line-up's enemies, left to right, as the fight set them.
  [[nodiscard]] const std::vector<engine::Ref<Enemy>>& enemies() const { return enemies_; }
  /// The free-form bag's cram button.
  static engine::GameObject& CramButtonObject() { return *Player::main->cramButton; }

  static Vector2 At(const ItemMovement& item) { return item.transform().position(); }

  /// The screen point at the centre of a button (its canvas faces the camera).
  static Vector2 ScreenCentreOf(const engine::GameObject& button) {
    const auto corners = button.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return Screen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  // ---- the player's hand ----
  void Press(Vector2 world) {
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
  }
  void Carry(Vector2 world, int frames = 30) {
    input.MovePointer(Screen(world));
    engine.RunFrames(frames);
  }
  void Release() {
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  void DragAndDrop(Vector2 from, Vector2 to) {
    Press(from);
    Carry(to);
    Release();
    SettleAction();
  }
  /// A quick press and release: on an item it opens its card and selects it in the item menu.
  void Tap(Vector2 world) {
    Press(world);
    engine.RunSeconds(0.1f);
    Release();
    engine.RunSeconds(0.5f);
  }
  /// A key pressed for one frame and released.
  void TapKey(engine::KeyCode key) {
    input.PressKey(key);
    engine.RunFrames(1);
    input.ReleaseKey(key);
    engine.RunFrames(1);
  }
  /// Presses and releases a button, without waiting for what it sets off: for a button that
  /// leaves the scene, whose run director is then gone.
  void PressButton(const engine::GameObject& button) {
    input.PressPointer(ScreenCentreOf(button));
    engine.RunFrames(2);
    input.ReleasePointer();
  }
  /// The pointer moved over a world point, pressed and let go there.
  void ClickAt(Vector2 world) {
    const Vector2 at = Screen(world);
    input.MovePointer(at);
    engine.RunFrames(2);
    input.PressPointer(at);
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  void ClickButton(const engine::GameObject& button) {
    PressButton(button);
    SettleAction();
  }
  /// A short press of a pad button.
  void TapPad(engine::GamepadButton button) {
    input.PressPadButton(button);
    engine.RunFrames(2);
    input.ReleasePadButton(button);
    engine.RunFrames(2);
  }

  /// A tap opens the item's menu; a press on the item it stands for uses it; then what the use
  /// set off finishes.
  void Use(const ItemMovement& item) {
    Tap(At(item));
    Press(At(item));
    Release();
    SettleAction();
  }

  /// The squares of the open pouch window, left to right.
  static std::vector<Vector2> PouchSquares() {
    std::vector<Vector2> squares;
    for (const GridSquare* square : GridSquare::allGrids) {
      if (square->isPouch && square->gameObject().activeInHierarchy()) squares.push_back(square->transform().position());
    }
    std::sort(squares.begin(), squares.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    return squares;
  }

  /// Lets the player's action and the effects it set off finish: the drop, the combat move
  /// (which waits for the grid's post-move rules before it uses the item), the rules themselves
  /// and the effects.
  bool SettleAction() {
    const auto dropping = [] {
      return std::any_of(ItemMovement::allItems.begin(), ItemMovement::allItems.end(),
                         [](const ItemMovement* item) { return item->isDragging || item->isStoppingDrag; });
    };
    const auto rulesRunning = [] { return ItemMovementManager::main && ItemMovementManager::main->isRunning; };
    engine.RunFrames(3);
    return engine.RunUntil([&] {
      return !dropping() && !rulesRunning() && run->inventoryPhase != GameManager::InventoryPhase::inCombatMove &&
             flow->battlePhase != Phase::playerAction && flow->IsComplete();
    }, 10);
  }

  // ---- what the player sees ----
  /// The item of that name (any copy's number ignored).
  ItemMovement* Item(const std::string& name) const {
    for (ItemMovement* item : ItemMovement::allItems) {
      if (Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName(name)) return item;
    }
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }

  /// The battle button labelled with the key.
  engine::GameObject& BattleButton(const std::string& key) const {
    for (ReplacementText* label : run->battleActionButtons->GetComponentsInChildren<ReplacementText>()) {
      if (label->key == key) return label->transform().parent()->gameObject();
    }
    ADD_FAILURE() << "no battle button " << key;
    return *run->battleActionButtons;
  }

  /// The open item menu's button for the command, or none.
  static engine::GameObject* MenuButton(ContextMenuButton::Type command) {
    const ContextMenuManager* menu = ContextMenuManager::main;
    if (!menu || !menu->contextMenu) return nullptr;
    for (ContextMenuButton* button : menu->contextMenu->gameObject().GetComponentsInChildren<ContextMenuButton>()) {
      if (button->chosenContextMenuButton->type == command) return &button->gameObject();
    }
    return nullptr;
  }

  /// The health the living enemies have left, together.
  int EnemyHealth() const {
    int total = 0;
    for (const auto& enemy : enemies_) total += enemy && !enemy->dead ? enemy->stats->health : 0;
    return total;
  }

  /// The texts of the curse counter's indicators floating on the UI canvas, oldest first.
  static std::vector<std::string> CurseIndicators() {
    std::vector<std::string> texts;
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    for (int i = 0; i < canvas->transform().childCount(); ++i) {
      engine::GameObject& child = canvas->transform().GetChild(i)->gameObject();
      if (!child.name.starts_with("CurseIndicator")) continue;
      texts.push_back(child.GetComponentInChildren<engine::TextLabel>(true)->text());
    }
    return texts;
  }

  bool RunUntilPlayerTurn(int turn) {
    return engine.RunUntil([&] { return flow->battlePhase == Phase::playerTurn && flow->turnNumber == turn; }, 60);
  }

  /// Ends the turn and plays on until the player's turn `next` begins or the battle is decided;
  /// what an enemy throws into the bag meanwhile the player places on free squares.
  bool EndTurnUntilTurn(int next) {
    ClickButton(*run->endTurnButton);
    for (int placements = 0; placements < 20; ++placements) {
      const bool stopped = engine.RunUntil([&] {
        return Won() || Lost() || (flow->battlePhase == Phase::playerTurn && flow->turnNumber == next) ||
               run->inventoryPhase == GameManager::InventoryPhase::specialReorganization;
      }, 60);
      if (!stopped || Won() || Lost() ||
          run->inventoryPhase != GameManager::InventoryPhase::specialReorganization) {
        return stopped;
      }
      PlaceThrownItems();
    }
    return false;
  }

  /// Drops each item of the special reorganisation on a free square of the bag, else over an
  /// item of the bag (which it pushes out), and finishes.
  void PlaceThrownItems() {
    for (const engine::Ref<engine::GameObject>& thrown : std::vector(run->itemsForSpecialReorganization)) {
      auto* movement = thrown ? thrown->GetComponent<ItemMovement>() : nullptr;
      if (!movement || movement->inGrid) continue;
      std::vector<Vector2> places;
      for (const GridSquare* square : GridSquare::allGrids) {
        if (!square->containsItem) places.emplace_back(square->transform().position());
      }
      for (const GridSquare* square : GridSquare::allGrids) {
        if (square->containsItem) places.emplace_back(square->transform().position());
      }
      for (const Vector2 place : places) {
        DragAndDrop(At(*movement), place);
        if (movement->inGrid) break;
      }
    }
    ClickButton(*run->finishReorganizingButton);
    engine.RunFrames(2);
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  bool tutorialsSeen = true;
  GameManager* run = nullptr;
  GameFlowManager* flow = nullptr;
  Player* hero = nullptr;

 private:
  BattleLineup lineup_;
  DungeonRoom* fightRoom_ = nullptr;
  bool battleStarted_ = false;
  std::vector<engine::Ref<Enemy>> enemies_;
};

}  // namespace scenario
