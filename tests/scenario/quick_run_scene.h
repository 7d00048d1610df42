#pragma once
// A whole quick run of the scene "Game", headless and by scripted input only: an auto-player,
// parameterised by hero and seed, that plays what the screen shows the way a careful player
// would. A hint window it reads and closes. On the map it clicks the nearest room whose event
// waits (the floor's exit last); beside the hero it presses what stands there (a figure, a
// chest, the merchant, a click item, the door, the prize), clicking the part of it nothing else
// covers; in a dialog it tries each of the event's choices once, leaving last, and when asked
// for an item gives the one of least worth; at the merchant it buys what its gold allows, the
// most worth first, selling a lesser item when the bag is full; in battle it spends its energy
// use by use on what is worth most then (healing when hurt, blocking what is coming when in
// danger, else the hardest blow), then the battle buttons, then it ends the turn; what an enemy
// throws in goes on a free square or over the least worth item; after a battle it presses the
// after-battle button, chooses the level-up's squares, picks a curse when asked and takes the
// offer of most worth that fits the bag. What it did is kept in a journal for the scenarios to
// check.
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "battle_scene.h"
#include "quick_run_hero_play.h"
#include "quick_run_sense.h"
#include "backpack/grid_extension.h"
#include "backpack/level_up_manager.h"
#include "core/langauge_manager.h"
#include "core/tutorial.h"
#include "dungeon/chest.h"
#include "dungeon/custom_event.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/event_button.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "dungeon/simple_click_item.h"
#include "dungeon/store.h"
#include "frontend/player_stats_display.h"
#include "heroes/carving.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/ui_carving_indicator.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/ui/button.h"
#include "platform/util/random.h"
#include "presentation/interactive_dungeon_item.h"
#include "publisher/share_panel.h"

namespace scenario {

class QuickRunScene : public QuickRunHeroPlay {
 protected:
  using Type = DungeonEvent::DungeonEventType;
  using InventoryPhase = GameManager::InventoryPhase;

  /// What the auto-player did.
  struct Journal {
    /// The run director's floor number each time a new floor was entered, in order.
    std::vector<int> floors;
    int battlesWon = 0;
    int rewardsTaken = 0;
    int chestsOpened = 0;
    int merchantsVisited = 0;
    int itemsBought = 0;
    int eventsAnswered = 0;
    int doorsTaken = 0;
    bool prizeTaken = false;
    /// The latest decisions, newest last, for a failure to show where the player stood.
    std::deque<std::string> recent;

    void Note(std::string decision) {
      recent.push_back(std::move(decision));
      if (recent.size() > 12) recent.pop_front();
    }
    [[nodiscard]] std::string Recent() const {
      std::string all;
      for (const std::string& decision : recent) all += "\n  " + decision;
      return all;
    }
  };

  QuickRunScene() { engine::SceneManager::RegisterScene("MainMenu", [] {}); }

  /// A new quick run for the hero, every draw of it from the seed, with a new journal.
  void StartRun(Character::CharacterName heroName, uint32_t seed) {
    engine::Random::InitState(seed);
    Open({heroName, {}});
    LangaugeManager::main->ChooseLanague(0);
    NewJournal();
  }

  /// The journal of a run just started, which begins on its first floor.
  void NewJournal() {
    journal = {};
    fighting = false;
    pressed.clear();
    tried.clear();
    triedChoices.clear();
    journal.floors.push_back(GameManager::main->floor);
  }

  [[nodiscard]] static bool InScene(const char* name) { return engine::SceneManager::GetActiveScene().name == name; }
  [[nodiscard]] bool Lost() const { return GameManager::main && GameManager::main->dead; }

  /// Plays decision by decision until `done` holds; false when the player is stuck first or
  /// `maxDecisions` pass.
  bool PlayUntil(const std::function<bool()>& done, int maxDecisions = 3000) {
    for (int decision = 0; decision < maxDecisions; ++decision) {
      if (done()) return true;
      if (!GameManager::main || Lost() || !Decide()) {
        engine.RunSeconds(1);
        if (done()) return true;
        if (!GameManager::main || Lost() || !Decide()) return done();
      }
      NoteTheFloor();
    }
    return done();
  }

  /// One decision on what the screen shows; false when nothing can be done.
  bool Decide() {
    run = GameManager::main;
    flow = GameFlowManager::main;
    hero = Player::main;
    if (StepBeforeTheRun()) return true;
    if (engine::GameObject* ok = OpenHintsButton()) {
      // What a new player is shown the first time the game meets a mechanic: read, then closed.
      journal.Note("hint");
      ClickButton(*ok);
      engine.RunSeconds(0.5f);
      return true;
    }
    if (InBattle()) {
      fighting = true;
      journal.Note("battle turn " + std::to_string(flow->turnNumber));
      return FightOn();
    }
    if (std::exchange(fighting, false) && !Lost()) ++journal.battlesWon;
    if (PlayerStatsDisplay* stats = engine::FindObjectOfType<PlayerStatsDisplay>()) {
      // The last boss's gold brings up the run's statistics: read, then closed.
      journal.Note("statistics");
      ClickButton(stats->transform().Find("Box/CloseButton")->gameObject());
      engine.RunSeconds(1);
      return true;
    }
    if (SharePanel* share = engine::FindObjectOfType<SharePanel>(); share && share->BtnClose) {
      // The last boss's fall offers a community player the share window, over the bar's buttons.
      journal.Note("share window closed");
      ClickButton(share->BtnClose->gameObject());
      return true;
    }
    if (SelectItemDialogue* pick = OpenPick()) {
      journal.Note("pick in " + pick->gameObject().name);
      return Pick(*pick);
    }
    if (LevelUpManager::main && LevelUpManager::main->levelingUp) {
      journal.Note("level-up");
      return ChooseNewSpaces();
    }
    if (run->afterBattleButton && run->afterBattleButton->activeInHierarchy()) {
      journal.Note("after-battle button");
      ClickButton(*run->afterBattleButton);
      engine.RunSeconds(0.5f);
      return true;
    }
    if (run->inventoryPhase == InventoryPhase::choose) {
      journal.Note("give an item");
      return GiveAnItem();
    }
    if (OffersLaidOut()) {
      journal.Note("offers");
      return TakeAnOffer();
    }
    if (RandomEventMaster* dialog = OpenDialog()) {
      journal.Note("dialog " + dialog->gameObject().name);
      return Answer(*dialog);
    }
    if (run->travelling || (DungeonPlayer::main && DungeonPlayer::main->isMoving)) {
      engine.RunSeconds(0.25f);
      return true;
    }
    if (TendTheBag(journal.battlesWon + journal.rewardsTaken + journal.chestsOpened + journal.itemsBought +
                   journal.eventsAnswered + int(journal.floors.size()))) {
      journal.Note("tend the bag");
      return true;
    }
    if (engine::GameObject* beside = WaitingBesideTheHero()) {
      journal.Note("press " + beside->name);
      return PressBeside(*beside);
    }
    return WalkOn();
  }

  /// What the player does before the run's own decisions, when the game shows more than a
  /// returning player's run; true when he did something.
  virtual bool StepBeforeTheRun() { return false; }

  /// The OK button of a hint window open.
  static engine::GameObject* OpenHintsButton() {
    for (Tutorial* hint : engine::FindObjectsOfType<Tutorial>()) {
      engine::Transform* ok = hint->transform().Find("OK");
      if (ok && ok->gameObject().activeInHierarchy()) return &ok->gameObject();
    }
    return nullptr;
  }

  // ---- battle ----
  [[nodiscard]] bool InBattle() const {
    return flow && (flow->battlePhase != Phase::outOfBattle || flow->endingCombat) && !Lost();
  }

  /// The player's turn: while enemies stand, one use after another, the best the energy left
  /// allows (see `UseWorth`), then the battle buttons, then the turn ends. Between turns the
  /// battle runs on.
  bool FightOn() {
    if (run->inventoryPhase == InventoryPhase::specialReorganization) {
      PlaceWhatWasThrown();
      return true;
    }
    if (flow->battlePhase != Phase::playerTurn) {
      engine.RunSeconds(0.25f);
      return true;
    }
    const int turn = flow->turnNumber;
    PlayTheHerosMechanic();
    journal.Note("turn " + std::to_string(turn) + ", health " + std::to_string(hero->stats->health) + "/" +
                 std::to_string(hero->stats->maxHealth));
    std::vector<const ItemMovement*> spent;  // refused or used up this turn
    for (int use = 0; use < 40 && PlayerActs(); ++use) {
      AimAt(BestTarget(spent));
      ItemMovement* best = nullptr;
      float bestWorth = 0;
      for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
        if (std::ranges::find(spent, item) != spent.end() || !Usable(*item)) continue;
        const float worth = WorthToTheHero(*item, UseWorth(*item->myItem));
        if (worth > bestWorth) best = item, bestWorth = worth;
      }
      if (!best) break;
      if (!UseOnce(*best)) spent.push_back(best);
    }
    for (const char* key : {"b6"}) {
      for (int press = 0; press < 10 && Enemy::EnemiesAlive() && hero->AP > 0; ++press) {
        engine::GameObject* button = BattleButtonOrNone(key);
        if (!button || !button->activeInHierarchy()) break;
        const int ap = hero->AP;
        ClickButton(*button);
        if (hero->AP == ap) break;
      }
    }
    if (!Enemy::EnemiesAlive() || flow->battlePhase != Phase::playerTurn) {
      engine.RunSeconds(1);
      return true;
    }
    EndTheTurn(turn);
    return true;
  }

  /// Ends the turn and waits for the next one or the battle's end; what an enemy throws into
  /// the bag meanwhile is placed.
  void EndTheTurn(int turn) {
    ClickButton(*run->endTurnButton);
    engine.RunUntil([&] {
      return !InBattle() || run->inventoryPhase == InventoryPhase::specialReorganization ||
             (flow->battlePhase == Phase::playerTurn && flow->turnNumber > turn);
    }, 60);
  }

  /// Opens the item's menu and uses it as often as it goes; closes the menu when it offers no use.
  void UseFromItsMenu(ItemMovement& item) override {
    if (!InTheFight()) return;  // a fallen hero's screen offers only the ways out
    Tap(At(item));
    engine::GameObject* use = MenuButton(ContextMenuButton::Type::useItemMax);
    if (!use) use = MenuButton(ContextMenuButton::Type::useItem);
    if (use) {
      ClickButton(*use);
      engine.RunUntil([] { return !ContextMenuManager::main || ContextMenuManager::main->exit ||
                                  ContextMenuManager::main->currentState == ContextMenuManager::State::noMenu; }, 10);
      SettleAction();
    }
    CloseTheMenu();
  }

  /// What an enemy threw into the bag goes on a free square, else over the item of least worth
  /// (a hazard left outside costs more health than what it covers), then the finish.
  void PlaceWhatWasThrown() {
    for (const engine::Ref<engine::GameObject>& thrown : std::vector(run->itemsForSpecialReorganization)) {
      auto* movement = thrown ? thrown->GetComponent<ItemMovement>() : nullptr;
      if (!movement || movement->inGrid) continue;
      std::vector<Vector2> places;
      for (const GridSquare* square : GridSquare::allGrids) {
        if (!square->containsItem && !square->isPouch) places.emplace_back(square->transform().position());
      }
      std::vector<ItemMovement*> owned;
      for (ItemMovement* item : ItemMovement::allItems) {
        const bool thrownToo = std::ranges::any_of(run->itemsForSpecialReorganization,
                                                   [&](const engine::Ref<engine::GameObject>& t) { return t.get() == &item->gameObject(); });
        if (!thrownToo && item->inGrid && item->myItem && !item->myItem->destroyed && !TheHeroCannotSpare(*item)) {
          owned.push_back(item);
        }
      }
      const std::vector<ItemMovement*> best = BestFirst(owned);
      for (auto spare = best.rbegin(); spare != best.rend(); ++spare) places.push_back(At(**spare));
      for (const Vector2 place : places) {
        DragAndDrop(At(*movement), place);
        if (movement->inGrid) break;
      }
      journal.Note("  placed " + movement->gameObject().name + (movement->inGrid ? "" : ", left outside"));
    }
    ClickButton(*run->finishReorganizingButton);
    engine.RunFrames(2);
    // A curse left outside refuses the finish (the game offers no skip): the next look tries again.
    if (run->inventoryPhase == InventoryPhase::specialReorganization) journal.Note("  the finish refused");
  }

  [[nodiscard]] bool PlayerActs() const { return InTheFight() && run->inventoryPhase != InventoryPhase::specialReorganization; }

  /// An item of the bag the hero may use now, as its card's costs and limits allow.
  static bool Usable(ItemMovement& item) {
    if (!item.inGrid || !item.myItem || item.myItem->destroyed || !item.gameObject().activeInHierarchy()) return false;
    Item2& card = *item.myItem;
    return card.CanBeUsedActive(false, card.costs, true, false, nullptr, true, false);
  }

  /// What one more use of the item is worth now, per energy, in the hero's health it spares:
  /// healing what he has lost (a potion once he has lost most of what it heals, or when the
  /// coming blows would fell him), a block against the blows coming that it does not already
  /// meet, the damage the target takes (and its blows, when the use fells it before it strikes);
  /// a little for anything else it does.
  float UseWorth(Item2& item) const {
    const sense::Use use = sense::OnUse(item);
    const Status& self = *hero->stats;
    const int missing = self.maxHealth - self.health;
    const int threat = std::max(0, sense::IncomingDamage() - self.armor);
    const bool felled = self.health <= threat;
    const bool inDanger = felled || self.health - threat < self.maxHealth / 4;
    float worth = 0;
    if (use.heal > 0 && (missing >= use.heal * 0.75f || felled)) worth += std::min<float>(use.heal, missing) * 1.2f;
    if (use.block > 0 && threat > 0) worth += std::min<float>(use.block, threat) * (felled ? 2.0f : inDanger ? 1.2f : kBlockWorth);
    if (use.damage > 0) {
      worth += use.damage;
      const Enemy* target = run->targetedEnemy.get();
      if (target && !target->dead && sense::Toughness(*target) <= use.damage) worth += float(sense::IntentDamage(*target));
    }
    if (!use.DoesAnything()) worth = 0.5f;
    return worth / float(std::max(1, use.energy));
  }

  /// A point of block against what is coming, against a point of damage, when the hero is in
  /// no danger: a shorter fight spares him its later blows too.
  static constexpr float kBlockWorth = 0.8f;

  /// The enemy a careful player strikes at: one his blows this turn fell, the most dangerous
  /// first (what it strikes for now and on other turns); else the one whose blows cost most for
  /// the health it has.
  [[nodiscard]] Enemy* BestTarget(const std::vector<const ItemMovement*>& spent) const {
    const float reach = DamageThisTurn(spent);
    Enemy* best = nullptr;
    std::tuple<bool, float, float> bestKey{};
    for (Enemy* enemy : Enemy::GetEnemiesAlive()) {
      if (enemy->isPet || !enemy->stats || !enemy->isTargetable || enemy->stats->IsCharmed()) continue;
      const float danger = float(sense::IntentDamage(*enemy)) + sense::TypicalDamage(*enemy);
      const int toughness = std::max(1, sense::Toughness(*enemy));
      const bool fells = danger > 0 && float(toughness) <= reach;
      const std::tuple key{fells, fells ? danger : 0, (danger + 1) / float(toughness)};
      if (!best || key > bestKey) best = enemy, bestKey = key;
    }
    return best;
  }

  /// The damage the bag's usable items deal this turn with the energy left, the hardest per
  /// energy first, each used once.
  [[nodiscard]] float DamageThisTurn(const std::vector<const ItemMovement*>& spent) const {
    std::vector<sense::Use> uses;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (std::ranges::find(spent, item) != spent.end() || !Usable(*item)) continue;
      if (const sense::Use use = sense::OnUse(*item->myItem); use.damage > 0) uses.push_back(use);
    }
    std::ranges::sort(uses, std::greater{}, [](const sense::Use& use) { return use.damage / float(std::max(1, use.energy)); });
    int energy = hero->AP;
    float damage = 0;
    for (const sense::Use& use : uses) {
      if (use.energy > energy) continue;
      energy -= use.energy;
      damage += use.damage;
    }
    return damage;
  }

  /// Targets the enemy as a player does, by pressing its status display; the screen may give
  /// the target to an enemy that stands guard in front of it.
  void AimAt(const Enemy* enemy) {
    if (!enemy || run->targetedEnemy.get() == enemy || !enemy->stats->healthText) return;
    Press(enemy->stats->healthText->transform().position());
    Release();
    engine.RunFrames(2);
  }

  /// One use of the item: by moving it to a free square when it is used by moving, else a tap
  /// that selects it and a press on it; false when the use did nothing.
  bool UseOnce(ItemMovement& item) {
    const int ap = hero->AP;
    const int enemyHealth = EnemiesHealth();
    Item2& card = *item.myItem;
    const bool moved = card.CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBeMovedInCombat) ||
                       card.CheckForStatusEffect(Item2::ItemStatusEffect::Type::canBeMovedInCombatButReturnsToOriginalPosition);
    if (moved) {
      const std::optional<Vector2> free = FreeSquareFor(item);
      if (!free) return false;
      DragAndDrop(At(item), *free);
    } else {
      Use(item);
    }
    CloseTheMenu();
    const bool acted = hero->AP != ap || EnemiesHealth() != enemyHealth || !Usable(item) || card.destroyed;
    journal.Note("  use " + item.gameObject().name + (acted ? "" : ", to no effect"));
    return acted;
  }

  static int EnemiesHealth() {
    int total = 0;
    for (const Enemy* enemy : Enemy::GetEnemiesAlive()) total += enemy->stats->health;
    return total;
  }

  /// A free square of the bag for an item of one square moved in battle.
  static std::optional<Vector2> FreeSquareFor(ItemMovement& item) {
    if (item.GetSpacesNeeded() != 1) return std::nullopt;
    for (const GridSquare* square : GridSquare::allGrids) {
      if (!square->containsItem && !square->isPouch && square->gameObject().activeInHierarchy()) return Vector2(square->transform().position());
    }
    return std::nullopt;
  }

  void CloseTheMenu() {
    for (int tries = 0; tries < 3 && ContextMenuManager::main &&
                        ContextMenuManager::main->currentState != ContextMenuManager::State::noMenu; ++tries) {
      Tap(kEmptyPlace);
    }
  }

  engine::GameObject* BattleButtonOrNone(const std::string& key) const override {
    if (!run->battleActionButtons) return nullptr;
    for (ReplacementText* label : run->battleActionButtons->GetComponentsInChildren<ReplacementText>()) {
      if (label->key == key) return &label->transform().parent()->gameObject();
    }
    return nullptr;
  }

  // ---- after a battle, a chest or an event ----
  /// The level's new spaces: candidates around the bag clicked until none is left to place,
  /// then the level-up's button.
  bool ChooseNewSpaces() {
    LevelUpManager& levelUp = *LevelUpManager::main;
    engine.RunSeconds(1);  // the candidates come in
    // Held by handles: a chosen square removes the candidates it rules out.
    std::vector<engine::Ref<GridExtension>> candidates(GridExtension::gridExtensions.begin(),
                                                       GridExtension::gridExtensions.end());
    OrderTheNewSpaces(candidates);
    for (const engine::Ref<GridExtension>& candidate : candidates) {
      if (levelUp.numberToUnlock <= 0) break;
      if (!candidate || candidate->selected || !candidate->gameObject().activeInHierarchy()) continue;
      Press(candidate->transform().position());
      Release();
      engine.RunFrames(2);
    }
    if (!levelUp.button || !levelUp.button->activeInHierarchy()) return false;
    ClickButton(*levelUp.button);
    engine.RunSeconds(1);
    return true;
  }

  static SelectItemDialogue* OpenPick() {
    for (SelectItemDialogue* pick : engine::FindObjectsOfType<SelectItemDialogue>()) {
      if (!pick->finished) return pick;
    }
    return nullptr;
  }

  bool Pick(SelectItemDialogue& pick) {
    engine.RunSeconds(0.5f);  // the window comes in
    for (engine::Transform* child : pick.itemParent->children()) {
      if (child->gameObject().GetComponent<UICarvingIndicator>()) {
        ClickButton(child->gameObject());
        engine.RunSeconds(1);
        return true;
      }
    }
    if (pick.doneButton && pick.doneButton->activeInHierarchy()) {
      ClickButton(*pick.doneButton);
      engine.RunSeconds(1);
      return true;
    }
    return false;
  }

  [[nodiscard]] bool OffersLaidOut() const {
    return run->finishReorganizingButton && run->finishReorganizingButton->activeInHierarchy();
  }

  /// Takes the first offer that fits the bag (while the pick allows one), then finishes.
  bool TakeAnOffer() {
    engine.RunSeconds(1);  // cursed replacements arrive one by one
    if (run->inventoryPhase == InventoryPhase::specialReorganization) {
      // What the pick threw at the bag (a cursed replacement) goes in before the pick's end.
      PlaceWhatWasThrown();
      return true;
    }
    if (run->numOfItemsAllowedToTake > 0 && TakeTheHerosOwnOffer()) ++journal.rewardsTaken;
    if (run->numOfItemsAllowedToTake > 0) {
      std::vector<ItemMovement*> offers;
      for (const engine::Ref<engine::GameObject>& offer : run->rewardHideList) {
        auto* item = offer ? offer->GetComponent<ItemMovement>() : nullptr;
        if (item && item->myItem && !item->inGrid) offers.push_back(item);
      }
      for (ItemMovement* item : MostAddedFirst(offers)) {
        if (PutInTheBag(*item)) {
          journal.Note("  take " + item->gameObject().name);
          ++journal.rewardsTaken;
          break;
        }
      }
    }
    ClickButton(*run->finishReorganizingButton);
    engine.RunSeconds(1);
    return true;
  }

  /// What the item's card is worth to the hero for the squares it takes.
  static float WorthOf(ItemMovement& item) { return HerosOwnWorth(item, sense::Worth(*item.myItem, item.GetSpacesNeeded())); }

  /// The items, the most worth first.
  static std::vector<ItemMovement*> BestFirst(std::vector<ItemMovement*> items) {
    std::ranges::stable_sort(items, std::greater{}, [](ItemMovement* item) { return WorthOf(*item); });
    return items;
  }

  /// What an offered item adds to the bag: half its worth when the bag already strikes or
  /// blocks as hard for the energy (the same energy is spent on one item or the other).
  static float OfferWorth(ItemMovement& offer) {
    float bestDamage = 0, bestBlock = 0;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (!item->inGrid || !item->myItem || item->myItem->destroyed || !item->myItem->isOwned || WorthOf(*item) <= 0) continue;
      const sense::Use use = sense::OnUse(*item->myItem);
      const float energy = float(std::max(1, use.energy));
      bestDamage = std::max(bestDamage, use.damage / energy);
      bestBlock = std::max(bestBlock, use.block / energy);
    }
    const sense::Use use = sense::OnUse(*offer.myItem);
    const float energy = float(std::max(1, use.energy));
    float worth = WorthOf(offer);
    if (use.damage > 0 && use.damage / energy <= bestDamage) worth *= 0.5f;
    if (use.block > 0 && use.block / energy <= bestBlock) worth *= 0.5f;
    return worth;
  }

  /// The offers, the most they add first.
  static std::vector<ItemMovement*> MostAddedFirst(std::vector<ItemMovement*> offers) {
    std::ranges::stable_sort(offers, std::greater{}, [](ItemMovement* item) { return OfferWorth(*item); });
    return offers;
  }

  /// Drags the item onto the first free place of the bag that holds it whole.
  bool PutInTheBag(ItemMovement& item) {
    const Vector2 offset{(item.size.x - 1) / 2, -(item.size.y - 1) / 2};
    for (GridSquare* square : std::vector(GridSquare::allGrids)) {
      if (square->containsItem || square->isPouch || !square->gameObject().activeInHierarchy()) continue;
      const Vector2 cell = square->transform().position();
      if (!FitsWhole(item, cell + offset)) continue;
      DropInTheBag(item, cell + offset);
      engine.RunSeconds(0.3f);
      if (item.inGrid) return true;
    }
    return false;
  }

  /// The item dropped with its centre there lies on free squares only: a drop over a carried
  /// item pushes that one out of the bag, as VE8's core out of its circuit.
  static bool FitsWhole(ItemMovement& item, Vector2 centre) {
    ItemMovement::Objects grids, items;
    item.TestAtPosition(centre, grids, items);
    std::erase(items, &item.gameObject());
    return items.empty() && static_cast<int>(grids.size()) == item.GetSpacesNeeded();
  }

  // ---- dialogs ----
  static RandomEventMaster* OpenDialog() {
    for (RandomEventMaster* dialog : engine::FindObjectsOfType<RandomEventMaster>()) {
      if (!dialog->finished) return dialog;
    }
    return nullptr;
  }

  /// The first choice the dialog takes (one it can pay for), then its done button; a dialog
  /// without choices (a mini-game) is left.
  bool Answer(RandomEventMaster& dialog) {
    engine.RunSeconds(1);  // the text types out and the buttons come in
    if (dialog.doneButton && dialog.doneButton->activeInHierarchy()) {
      ClickButton(*dialog.doneButton);
      engine.RunSeconds(1);
      return true;
    }
    if (!dialog.chosenButton && dialog.buttons) {
      // A choice of the event first, each once; leaving last.
      std::vector<engine::GameObject*> choices;
      for (engine::Transform* child : dialog.buttons->transform().children()) {
        engine::GameObject& button = child->gameObject();
        if (button.activeInHierarchy() && button.GetComponent<EventButton>() && !Tried(button)) choices.push_back(&button);
      }
      std::ranges::stable_partition(choices, [](const engine::GameObject* button) { return button->name != "Leave"; });
      for (engine::GameObject* button : choices) {
        triedChoices.emplace_back(button);
        ClickButton(*button);
        engine.RunSeconds(0.5f);
        if (dialog.chosenButton || run->inventoryPhase == InventoryPhase::choose || !dialog.gameObject().activeInHierarchy()) {
          if (button->name != "Leave") ++journal.eventsAnswered;
          return true;
        }
      }
    }
    for (const char* leave : {"Leave", "Done", "Close"}) {
      if (engine::GameObject* button = FindActive(dialog.gameObject(), leave)) {
        ClickButton(*button);
        engine.RunSeconds(1);
        return true;
      }
    }
    return false;
  }

  [[nodiscard]] bool Tried(const engine::GameObject& button) const {
    return std::ranges::any_of(triedChoices, [&](const engine::Ref<engine::GameObject>& done) { return done.get() == &button; });
  }

  /// An event asked for an item: each item of the bag is offered in turn until one is taken; when
  /// none is, the player steps back from the choice.
  bool GiveAnItem() {
    std::vector<ItemMovement*> owned;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && item->myItem && !item->myItem->destroyed && item->myItem->isOwned) owned.push_back(item);
    }
    // What the hero can best spare first: anything but his mechanic's own, the least worth.
    std::ranges::stable_sort(owned, {}, [](ItemMovement* item) {
      return std::tuple(TheHeroCannotSpare(*item), WorthOf(*item), item->myItem->cost);
    });
    for (ItemMovement* item : owned) {
      Tap(At(*item));
      Press(At(*item));
      Release();
      engine.RunSeconds(0.5f);
      if (run->inventoryPhase != InventoryPhase::choose) return true;
    }
    if (OffersLaidOut()) ClickButton(*run->finishReorganizingButton);
    engine.RunSeconds(0.5f);
    return run->inventoryPhase != InventoryPhase::choose;
  }

  static engine::GameObject* FindActive(engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* part : Below(root.transform())) {
      if (part->name == name && part->activeInHierarchy()) return part;
    }
    return nullptr;
  }

  // ---- what stands beside the hero ----
  /// Something beside the hero waiting for a press, the door last.
  engine::GameObject* WaitingBesideTheHero() {
    engine::GameObject* door = nullptr;
    for (engine::GameObject* below : Below(*hero->transform().parent())) {
      engine::GameObject& object = *below;
      if (!object.activeInHierarchy() || Pressed(object)) continue;
      if (const auto* exit = object.GetComponent<Door>()) {
        if (!exit->isOpen && !(exit->isLocked && !exit->canBeUnlocked)) door = &object;
        continue;
      }
      if (Waiting(object)) return &object;
    }
    return door;
  }

  /// Every object below the transform, depth first.
  static std::vector<engine::GameObject*> Below(engine::Transform& parent) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : parent.children()) {
      found.push_back(&child->gameObject());
      for (engine::GameObject* deeper : Below(*child)) found.push_back(deeper);
    }
    return found;
  }

  static bool Waiting(const engine::GameObject& object) {
    if (const auto* figure = object.GetComponent<EventNPC>()) return !figure->isOpen && !figure->isLeaving;
    if (const auto* chest = object.GetComponent<Chest>()) return !chest->isOpen && !(chest->padlock && chest->padlock->activeInHierarchy());
    if (const auto* store = object.GetComponent<Store>()) return !store->isOpen;
    if (const auto* click = object.GetComponent<SimpleClickItem>()) return !click->isOpen;
    if (const auto* custom = object.GetComponent<CustomEvent>()) return !custom->isOpen;
    if (const auto* prize = object.GetComponent<InteractiveDungeonItem>()) return !prize->isOpen;
    return false;
  }

  [[nodiscard]] bool Pressed(const engine::GameObject& object) const {
    return std::ranges::any_of(pressed, [&](const engine::Ref<engine::GameObject>& done) { return done.get() == &object; });
  }

  /// A point of the object's collider that nothing else beside the hero covers, as a player
  /// clicks the part of it he sees; its centre when none is free.
  static Vector2 VisiblePart(const engine::GameObject& object) {
    const auto* collider = object.GetComponent<engine::Collider2D>();
    if (!collider) return object.transform().position();
    const engine::Rect box = collider->bounds();
    for (const float v : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
      for (const float u : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        const Vector2 at{box.xMin() + u * box.width, box.yMin() + v * box.height};
        const auto hits = engine::Physics2D::OverlapPointAll(at);
        if (std::ranges::all_of(hits, [&](const engine::Collider2D* hit) { return &hit->gameObject() == &object; })) return at;
      }
    }
    return box.center();
  }

  bool PressBeside(engine::GameObject& object) {
    pressed.emplace_back(&object);
    ShowTheBackpack();  // the map covers what stands beside the hero
    const auto* altar = object.GetComponent<SimpleClickItem>();
    if (altar) TakeTheAltarsGift(*altar);
    if (!altar || !altar->isOpen) {
      Press(VisiblePart(object));
      Release();
    }
    // What was pressed may be gone a second later (a door's floor is left behind).
    if (object.GetComponent<Door>()) ++journal.doorsTaken;
    if (object.GetComponent<Chest>()) ++journal.chestsOpened;
    if (object.GetComponent<InteractiveDungeonItem>()) journal.prizeTaken = true;
    const engine::Ref<engine::GameObject> still(&object);
    engine.RunSeconds(1);
    if (!still) return true;
    if (auto* store = object.GetComponent<Store>(); store && store->isOpen) {
      ++journal.merchantsVisited;
      BuySomething();
    }
    return true;
  }

  /// The free item lying over an altar is taken, which is the altar's click: a carving joins the
  /// deck from its menu, anything else goes into the bag where it fits.
  void TakeTheAltarsGift(const SimpleClickItem& altar) {
    for (const SimpleClickItem::Effect& effect : altar.effects) {
      auto* gift = effect.assignedObject ? effect.assignedObject->GetComponent<ItemMovement>() : nullptr;
      if (!gift || gift->parentAltar.get() != &altar.gameObject()) continue;
      journal.Note("  take " + gift->gameObject().name + " off the altar");
      if (Zodo::main && gift->GetComponent<Carving>()) {
        Use(*gift);
        CloseTheMenu();
      } else {
        PutInTheBag(*gift);
      }
    }
  }

  /// Buys what the purse allows of the merchant's stock, the most worth first; when the bag is
  /// full, sells the least worth item he carries to make room for a better one.
  void BuySomething() {
    for (int purchase = 0; purchase < 4; ++purchase) {
      std::vector<ItemMovement*> stock;
      for (ItemMovement* item : ItemMovement::allItems) {
        if (item->myItem && item->myItem->isForSale && !item->inGrid && item->gameObject().activeInHierarchy() &&
            item->myItem->cost <= run->goldAmount && WorthOf(*item) > 0) {
          stock.push_back(item);
        }
      }
      bool bought = false;
      for (ItemMovement* item : MostAddedFirst(stock)) {
        if (PutInTheBag(*item) || (SellForRoom(WorthOf(*item)) && PutInTheBag(*item))) {
          journal.Note("  buy " + item->gameObject().name);
          ++journal.itemsBought;
          bought = true;
          break;
        }
      }
      if (!bought) return;
    }
  }

  /// Drops the least worth item of the bag, when it is worth less than `than`, on the merchant.
  bool SellForRoom(float than) {
    const Store* store = engine::FindObjectOfType<Store>();
    std::vector<ItemMovement*> owned;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && item->myItem && item->myItem->isOwned && !item->myItem->destroyed && !TheHeroCannotSpare(*item)) {
        owned.push_back(item);
      }
    }
    if (!store || owned.empty()) return false;
    ItemMovement* spare = BestFirst(owned).back();
    if (WorthOf(*spare) * 1.5f + 1 >= than) return false;
    journal.Note("  sell " + spare->gameObject().name);
    DragAndDrop(At(*spare), VisiblePart(store->gameObject()));
    engine.RunSeconds(0.5f);
    return !spare->inGrid;
  }

  // ---- the map ----
  /// Walks to the nearest room whose event waits, the exit's last; a hurt hero leaves the fights
  /// off his way alone (those on it he meets walking to the exit). False when none is left.
  bool WalkOn() {
    const bool hurt = hero->stats->health * 5 < hero->stats->maxHealth * 3;
    return (hurt && WalkOn(false)) || WalkOn(true);
  }

  bool WalkOn(bool fights) {
    DungeonPlayer* figure = DungeonPlayer::main;
    if (!figure) return false;
    const DungeonRoom* here = figure->FindClosestRoom();
    if (!here) return false;
    DungeonRoom* best = nullptr;
    std::vector<Vector2> bestPath;
    size_t bestLength = SIZE_MAX;
    bool bestIsExit = true;
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) {
      if (room == here || tried[room] >= 2) continue;
      const DungeonEvent* event = DungeonPlayer::GetRelevantEvent(room->position().x, room->position().y);
      if (!event || event->IsFinished() || (!fights && event->dungeonEventType == Type::Enemy)) continue;
      std::vector<Vector2> path;
      if (!PathFinding::FindPath(here->position(), room->position(), DungeonPlayer::AcceptableSpace, path)) continue;
      const bool isExit = event->dungeonEventType == Type::Exit;
      if (!best || std::pair(isExit, path.size()) < std::pair(bestIsExit, bestLength)) {
        best = room, bestPath = path, bestLength = path.size(), bestIsExit = isExit;
      }
    }
    if (!best) return false;
    // A walk cut short by an event on the way keeps its destination, and a second request for
    // it is ignored: the first step of the way goes first.
    if (figure->room.get() == best && bestPath.size() > 1) {
      if (DungeonRoom* step = DungeonRoom::GetRoom(bestPath[1].x, bestPath[1].y)) best = step;
    }
    ++tried[best];
    journal.Note("walk to " + best->gameObject().name);
    ShowTheMap();
    ClickRoom(*best);
    ClickRoom(*best);
    engine.RunUntil([&] { return !figure->isMoving && !run->travelling && figure->runningCoroutineCount() == 0; }, 20);
    engine.RunSeconds(0.5f);
    return true;
  }

  void ShowTheMap() { Show(GameManager::ViewingTop::map); }
  void ShowTheBackpack() { Show(GameManager::ViewingTop::inventory); }
  void ShowTheBag() override { ShowTheBackpack(); }
  /// Presses the view's button in the top bar.
  void Show(GameManager::ViewingTop view) {
    if (run->viewingTop == view) return;
    const engine::Ref<engine::GameObject>& button = view == GameManager::ViewingTop::map ? run->mapButton : run->inventoryButton;
    if (button && button->activeInHierarchy()) ClickButton(*button);
    engine.RunSeconds(1);
  }

  void ClickRoom(const DungeonRoom& room) { ClickAt(room.position()); }

  void NoteTheFloor() {
    if (GameManager::main && GameManager::main->floor != journal.floors.back()) {
      journal.floors.push_back(GameManager::main->floor);
      pressed.clear();
      tried.clear();
      triedChoices.clear();
    }
  }

  /// A point of the screen with nothing to press: a tap there closes an item menu.
  static constexpr Vector2 kEmptyPlace{-9, -5};

  Journal journal;
  bool fighting = false;
  /// The dialog choices taken on this floor.
  std::vector<engine::Ref<engine::GameObject>> triedChoices;
  /// What was pressed on this floor.
  std::vector<engine::Ref<engine::GameObject>> pressed;
  std::map<const DungeonRoom*, int> tried;
};

}  // namespace scenario
