// Zodo: the deck's piles, what it holds, gaining and removing carvings, and its set-up for a run.
#include "heroes/zodo.h"

#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_mask.h"
#include "platform/ui/scroll_rect.h"
#include "presentation/item_animation_proxy.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

Zodo* Zodo::main = nullptr;

namespace {

/// Where a carving waits out of sight after a jump.
constexpr engine::Vector3 kParked{-999, -999, 0};

bool Holds(const Zodo::Pile& pile, const engine::GameObject& card) {
  return std::any_of(pile.begin(), pile.end(), [&](const auto& held) { return held.get() == &card; });
}

bool IsCarving(const engine::GameObject& object) { return object.GetComponent<Carving>() != nullptr; }

void SetPopUpMask(bool enabled) {
  if (engine::GameObject* mask = engine::GameObject::FindWithTag("PopUpSpriteMask")) {
    if (auto* sprite = mask->GetComponent<engine::SpriteMask>()) sprite->SetEnabled(enabled);
  }
}

}  // namespace

// The deck that woke last is the one reached through main.
void Zodo::Awake() { main = this; }

void Zodo::OnDestroy() {
  // A deck destroyed after another has taken over leaves the newer pointer alone.
  if (main == this) main = nullptr;
}

void Zodo::Start() {
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  tutorialManager = TutorialManager::main;
  if (savingCarving) engine::Destroy(savingCarving.get());
  // ShowAllFromList switches this mask on for a pile view, so it has to start switched off.
  SetPopUpMask(false);
}

// ---- piles and queries ----

void Zodo::CheckDeck(Pile& list) {
  std::erase_if(list, [](const auto& card) { return !card; });
  // Each entry removes its own later copies, so the first occurrence keeps its place: A, B, A, C,
  // B becomes A, B, C. The list shrinks during the loop, which is why its size is read again on
  // each pass.
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::GameObject* card = list[i].get();
    list.erase(std::remove_if(list.begin() + std::ptrdiff_t(i) + 1, list.end(), [&](const auto& later) { return later.get() == card; }),
               list.end());
  }
}

// Decided by absence alone, so an object that is in no pile at all also counts as drawn.
// CardIsOwned tells such an object apart from a carving of the deck.
bool Zodo::IsDrawn(const engine::GameObject& x) const {
  return !Holds(undrawnCarvings, x) && !Holds(discardedCarvings, x) && !Holds(banishedCarvings, x);
}

bool Zodo::CardIsOwned(const engine::GameObject& card) const {
  return Holds(undrawnCarvings, card) || Holds(drawnCarvings, card) || Holds(discardedCarvings, card) ||
         Holds(banishedCarvings, card);
}

std::vector<Item2*> Zodo::GetAllCarvings() const {
  std::vector<Item2*> carvings;
  // The banished pile is left out, and destroyed entries or those without an Item2 are skipped.
  // GetAllCards differs on both points: it copies the entries of the four piles as they are.
  for (const Pile* pile : {&undrawnCarvings, &drawnCarvings, &discardedCarvings}) {
    for (const auto& card : *pile) {
      if (Item2* item = card ? card->GetComponent<Item2>() : nullptr) carvings.push_back(item);
    }
  }
  return carvings;
}

Zodo::Pile Zodo::GetAllCards() const {
  Pile cards;
  for (const Pile* pile : {&undrawnCarvings, &drawnCarvings, &discardedCarvings, &banishedCarvings}) {
    cards.insert(cards.end(), pile->begin(), pile->end());
  }
  return cards;
}

std::vector<engine::GameObject*> Zodo::GetActiveCarvings() const {
  std::vector<engine::GameObject*> played;
  for (const auto& card : drawnCarvings) {
    const auto* movement = card ? card->GetComponent<ItemMovement>() : nullptr;
    // Being in the grid is not enough, the carving must also be active. GetCarvingsInHandNotPlayed
    // does not ask for that, so the two lists need not add up to the hand: an inactive carving in
    // the grid is in neither.
    if (movement && card->activeInHierarchy() && movement->inGrid) played.push_back(card.get());
  }
  return played;
}

std::vector<engine::GameObject*> Zodo::GetCarvingsInHandNotPlayed() const {
  std::vector<engine::GameObject*> unplayed;
  for (const auto& card : drawnCarvings) {
    const auto* movement = card ? card->GetComponent<ItemMovement>() : nullptr;
    if (movement && card->GetComponent<Item2>() && !movement->inGrid) unplayed.push_back(card.get());
  }
  return unplayed;
}

int Zodo::CalculateClearTotalDamage() const {
  int count = static_cast<int>(GetActiveCarvings().size());
  // Four played carvings count as 4 * 5 / 2 = 10, which makes 20 damage instead of 8, and 40 with
  // the full-backpack doubling. The division leaves no remainder, as one of two neighbouring
  // numbers is even.
  if (Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::crackedBottle)) count = count * (count + 1) / 2;
  int damage = 2 * count;
  if (Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::onFullInventory) && GridSquare::BackpackIsFull()) {
    damage *= 2;
  }
  return damage;
}

// ---- building the deck ----

void Zodo::NewVuziRun() {
  // Collected before the starters are created, so startingItems does not include them.
  for (Carving* carving : engine::FindObjectsOfType<Carving>()) startingItems.emplace_back(&carving->gameObject());
  if (!RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::dontStartWithStandard)) {
    for (const auto& starter : starterCarvings) {
      if (starter) AddCarvingToDeck(*starter);
    }
  }
  // Has to follow the starters, because it marks just what the draw pile holds at this moment.
  MarkAllAsOwned();
}

void Zodo::AddCarvingToDeck(const engine::GameObject& newCarving) {
  engine::Transform* parent = gameManager ? gameManager->itemsParent.get() : nullptr;
  // The pile receives the new copy and the template stays untouched. Without a game manager the
  // copy is made with no parent.
  undrawnCarvings.emplace_back(engine::Instantiate(newCarving, kParked, 0, parent));
}

void Zodo::AddNewCarvingToUndrawn(engine::GameObject& carving) {
  // Leaves before anything changes, so the carving stays active, keeps its sale state and joins no
  // pile.
  if (gameManager && gameManager->IsConsideringCurseReplacement()) return;
  if (SoundManager::main) SoundManager::main->PlaySFX("wheelSFX");
  if (undrawnCarvingsIcon) {
    // CreateProxy gives null when the carving has no sprite renderer or the proxy prefab is not
    // set; the carving then joins the pile without a flight.
    if (ItemAnimationProxy* proxy = CreateProxy(carving, carving.transform().position(), undrawnCarvingsIcon.get())) {
      proxy->ChangeSettings(engine::Vector3::one(), engine::Vector3::zero(), carving.transform().eulerAngles().z, 0.6f);
    }
  }
  if (Item2* item = carving.GetComponent<Item2>()) item->isForSale = false;
  carving.SetActive(false);
  undrawnCarvings.emplace_back(&carving);
  ConsiderChestTutorial();
  UpdateShowingList();
  if (gameManager) gameManager->SetItemsAllowToTake();
}

void Zodo::ConsiderChestTutorial() {
  // The step needs six carvings in the draw pile, and the caller adds the new one before asking:
  // with five there already, the next one finishes it. Setting the sequence to trulyDone below
  // makes later calls return here.
  if (undrawnCarvings.size() <= 5 || !tutorialManager ||
      tutorialManager->tutorialSequence != TutorialManager::TutorialSequence::vuziChestOpen) {
    return;
  }
  if (gameManager) {
    gameManager->FinishReorganizeButton();
    if (gameManager->tutorialText) gameManager->StartCoroutine(gameManager->HidePromptText(gameManager->tutorialText, -240));
  }
  tutorialManager->tutorialSequence = TutorialManager::TutorialSequence::trulyDone;
}

void Zodo::AddCarving(engine::GameObject& carving) { drawnCarvings.emplace_back(&carving); }

std::vector<engine::GameObject*> Zodo::SpawnCarvings() {
  std::vector<engine::GameObject*> spawned;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* carving = SpawnRandomCarving();
    // A failed pick leaves a gap, because the place follows the loop index and not the number
    // made. If the second pick fails, the spot at x -1.5 stays empty and four carvings are
    // returned. None of them has joined a pile yet.
    if (!carving) continue;
    AlignCarving(*carving, i);
    spawned.push_back(carving);
  }
  return spawned;
}

engine::GameObject* Zodo::SpawnRandomCarving() {
  if (!gameManager) return nullptr;
  bool gotLucky = false;
  // The rarity is rolled first and the candidates are then limited to carvings of exactly that
  // rarity. When nothing can be chosen from them the method returns null and does not roll again.
  const Item2::Rarity rarity = gameManager->ChooseRarity(gotLucky, 0, true);
  Item2::Items carvings;
  for (const auto& item : gameManager->itemsToSpawn) {
    if (item && item->rarity == rarity &&
        std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Carving) != item->itemType.end()) {
      carvings.push_back(item.get());
    }
  }
  Item2* chosen = Item2::ChooseRandomFromList(carvings, true);
  if (!chosen) return nullptr;
  engine::GameObject* made = CreateInWorldCarving(chosen->gameObject());
  gameManager->ShowGotLucky(&made->transform(), gotLucky);
  return made;
}

void Zodo::AlignCarving(engine::GameObject& carving, int i) {
  // Indices 0 to 4 give x -3, -1.5, 0, 1.5 and 3, a row of five centred on zero.
  const engine::Vector3 home{1.5f * float(i) - 3, -5, 0};
  carving.transform().SetLocalPosition(home);
  if (auto* movement = carving.GetComponent<ItemMovement>()) {
    // The movement component gets the same spot as its resting place, so a carving that returns
    // goes back to its own slot.
    movement->outOfInventoryPosition = home;
    movement->outOfInventoryRotation = {};
    movement->returnsToOutOfInventoryPosition = true;
  }
}

engine::GameObject* Zodo::CreateInWorldCarving(const engine::GameObject& carving) {
  engine::Transform* parent = gameManager ? gameManager->itemsParent.get() : nullptr;
  return engine::Instantiate(carving, {}, 0, parent);
}

void Zodo::MarkAllAsOwned() {
  for (const auto& carving : undrawnCarvings) {
    if (Item2* item = carving ? carving->GetComponent<Item2>() : nullptr) item->isOwned = true;
  }
}

// ---- removing ----

void Zodo::RemoveCarvingFromLists(const engine::GameObject& card) {
  for (Pile* pile : {&drawnCarvings, &undrawnCarvings, &banishedCarvings}) {
    // Removes repeated entries of the card as well, and leaves the object itself alive.
    std::erase_if(*pile, [&](const auto& held) { return held.get() == &card; });
  }
  UpdateShowingList();
}

void Zodo::DeleteCarving(engine::GameObject& card) {
  // The lists are cleaned while the card still exists, since entries are found by comparing
  // addresses and a destroyed one would no longer match.
  RemoveCarvingFromLists(card);
  if (auto* movement = card.GetComponent<ItemMovement>()) movement->DelayDestroy();
  engine::Destroy(&card);
}

// Goes by the piles, so a carving that is in none of them survives; DestroyAllCarvings goes by the
// scene instead.
void Zodo::RemoveAllCarvings() {
  for (Pile* pile : {&undrawnCarvings, &drawnCarvings, &discardedCarvings, &banishedCarvings}) {
    for (const auto& card : *pile) {
      if (card) engine::Destroy(card.get());
    }
    pile->clear();
  }
}

void Zodo::DestroyAllCarvings() {
  if (engine::GameObject* parent = engine::GameObject::FindWithTag("ItemParent")) {
    // Copied into refs first, because deleting objects can change the child list during the walk,
    // and a ref can be tested for an object that has gone.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : parent->transform().children()) children.emplace_back(&child->gameObject());
    for (const auto& child : children) {
      if (!child) continue;
      if (!child->activeSelf()) {
        // Moved far away before it is switched on, so that it does not appear on screen.
        child->transform().SetPosition({-999, -999, -999});
        child->SetActive(true);
      }
      // Tested again because switching the object on can run code of its own.
      if (child && IsCarving(*child)) DeleteCarving(*child);
    }
  }
  for (ItemAnimationProxy* proxy : engine::FindObjectsOfType<ItemAnimationProxy>()) engine::Destroy(&proxy->gameObject());
}

void Zodo::ReplaceInList(const engine::GameObject& oldObj, engine::GameObject& newObj, Pile& objs) {
  const auto found = std::find_if(objs.begin(), objs.end(), [&](const auto& held) { return held.get() == &oldObj; });
  // The new object takes over the old one's index, so the order of the pile is kept. Without a
  // match nothing changes.
  if (found != objs.end()) *found = &newObj;
}

void Zodo::ReplaceInLists(const engine::GameObject& oldObj, engine::GameObject& newObj) {
  for (Pile* pile : {&discardedCarvings, &undrawnCarvings, &drawnCarvings, &banishedCarvings}) ReplaceInList(oldObj, newObj, *pile);
}

// ---- set-up, save and load ----

void Zodo::SpawnVuzi() {
  if (!Singleton::Instance || Singleton::Instance->character != Character::CharacterName::Zodo) return;
  // A loaded run gets no starters; AssignAllCardsAfterLoad fills its draw pile from the objects in
  // the scene.
  if (!Singleton::Instance->loadSave) NewVuziRun();
  if (carvingSpacerCanvas) carvingSpacerCanvas->SetActive(true);
  SetupVuziUI();
  if (engine::GameObject* content = engine::GameObject::FindWithTag("CarvingSpacerSliderContent")) {
    scrollRect = content->GetComponentInParent<engine::ScrollRect>();
  }
  MoveAllToUndrawn();
}

void Zodo::AssignAllCardsAfterLoad() {
  // Starting from empty piles keeps a repeated call from listing a carving twice.
  for (Pile* pile : {&undrawnCarvings, &drawnCarvings, &discardedCarvings, &banishedCarvings}) pile->clear();
  if (engine::GameObject* parent = engine::GameObject::FindWithTag("ItemParent")) {
    const std::vector<engine::Transform*> children = parent->transform().children();
    for (engine::Transform* child : children) {
      engine::GameObject& object = child->gameObject();
      // The bag's own items stay where they lie; set-aside ones come back, parked.
      if (object.activeSelf() && !IsCarving(object)) continue;
      object.transform().SetPosition(kParked);
      object.SetActive(true);
      // A set-aside item that is not a carving has been parked and switched on by now, but joins
      // no pile.
      if (IsCarving(object)) undrawnCarvings.emplace_back(&object);
    }
  }
  RemoveAllDrawnCarvingsToHand();
}
