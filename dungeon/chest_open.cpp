// Chest: what opening gives: the mimic's fight, the tutorial's fixed contents, the luck bonuses
// and the contents of each type of chest.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "frontend/tutorial_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"

namespace {

using Property = DungeonEvent::EventProperty::Type;
using RunProperty = RunType::RunProperty::Type;
using Sequence = TutorialManager::TutorialSequence;
using PlayType = TutorialManager::PlayType;
using ItemType = Item2::ItemType;

/// The components and pets offered, and how many of them may be taken.
constexpr int kComponentsOffered = 5;
constexpr int kPetsOffered = 3;

// Without a run or a level the answer is false, so callers treat that as an ordinary floor.
bool OnBossFloor(const GameManager* run) {
  return run && run->dungeonLevel && run->dungeonLevel->currentFloor == DungeonLevel::Floor::boss;
}

bool HeroIsZodo() { return Player::main && Player::main->characterName == Character::CharacterName::Zodo; }

/// Every template created at the point, unrotated, or the first turned a quarter to the right.
void CreateEach(const std::vector<engine::Ref<engine::GameObject>>& templates, engine::Vector3 at, bool turnFirst) {
  // The turn belongs to the first place in the list: an empty first entry uses it up, and the rest
  // are created unrotated.
  bool first = true;
  for (const engine::Ref<engine::GameObject>& item : templates) {
    if (item) engine::Instantiate(*item, at, first && turnFirst ? -90.0f : 0.0f);
    first = false;
  }
}

std::vector<engine::Ref<engine::GameObject>> RefsOf(const std::vector<engine::GameObject*>& objects) {
  return {objects.begin(), objects.end()};
}

}  // namespace

// The mark alone is not enough: a marked chest of another type, on a boss floor or in a boss rush
// opens as usual.
bool Chest::IsMimic() const {
  return dungeonEvent && dungeonEvent->GetEventPropertyValue(Property::mimic) >= 1 && !OnBossFloor(gameManager.get()) &&
         type == Type::standard && !RunTypeManager::CheckForRunProperty(RunProperty::bossRush);
}

// The event is finished before the kind of chest is decided, so a mimic ends it as well. A mimic
// then returns before the particles, the sound, the open sprite and the luck bonuses.
void Chest::OpenChest() {
  isOpen = true;
  if (dungeonEvent) dungeonEvent->FinishEvent();
  if (IsMimic()) {
    BecomeMimic();
    return;
  }
  const engine::Vector3 at = transform().position();
  if (chestParticles) engine::Instantiate(*chestParticles, at + engine::Vector3{0, 0.1f, 0}, 0);
  if (SoundManager::main) SoundManager::main->PlaySFX("openChest");
  if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && openSprite) renderer->sprite = openSprite;
  // Returns before the luck is added: a tutorial chest gives its fixed items and no bonus.
  if (OpenTutorialChest()) return;

  // Added before GiveContents, so that the bonuses are in place when this chest's own contents are
  // rolled.
  if (Player* hero = Player::main) {
    hero->uncommonLuck += float(uncommonLuckBonus);
    hero->rareLuck += float(rareLuckBonus);
    hero->legendaryLuck += float(legelndaryLuckBonus);
  }
  GiveContents();
}

// The enemy is created at the chest's place under the same parent and gets its strength before
// combat starts. Without a prefab the combat still starts and the chest still goes.
void Chest::BecomeMimic() {
  if (mimicPrefab) {
    engine::GameObject* mimic = engine::Instantiate(*mimicPrefab, transform().position(), 0, transform().parent());
    if (Enemy* enemy = mimic->GetComponent<Enemy>()) {
      const int floor = gameManager ? gameManager->floor : 0;
      // Replaces the authored health: 56 on floor 3, from 12 * 3 + 20.
      enemy->health = MimicHealth(floor);
      for (const auto& candidate : enemy->possibleAttacks) {
        for (const auto& attack : candidate->attacks) {
          // Attacks of type curseStatus keep their authored range. For the others, a lowest power
          // of 2 on floor 7 becomes 10 to 12.
          if (attack->type != Enemy::Attack::Type::curseStatus) attack->powerRange = MimicPower(attack->powerRange, floor);
        }
      }
    }
  }
  if (GameFlowManager::main) GameFlowManager::main->StartCombat();
  // The chest removes itself last, and OpenChest returns right after without using it again.
  engine::Destroy(&gameObject());
}

// Applies only on floor 0, while the tutorial is not trulyDone and a tutorial is being played. The
// sequence then picks the contents. False sends the chest on to its ordinary contents.
bool Chest::OpenTutorialChest() {
  TutorialManager* tutorial = TutorialManager::main;
  if (!gameManager || gameManager->floor != 0 || !tutorial || tutorial->tutorialSequence == Sequence::trulyDone) return false;
  const bool storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  const PlayType play = tutorial->playType;
  // ve8Tutorial counts only outside story mode: in story mode such a chest opens like any other.
  if (play != PlayType::tutorial && !(play == PlayType::ve8Tutorial && !storyMode) && play != PlayType::vuzitorial) return false;

  const engine::Vector3 at = transform().position();
  switch (tutorial->tutorialSequence) {
    case Sequence::ve8battle7:
    case Sequence::ve8battle8:
    case Sequence::ve8battle9:
      CreateEach(ve8StartingItems, at, false);
      gameManager->MoveAllItems();
      // Ends the tutorial, so that the next chest fails the first test above and gives ordinary
      // contents.
      tutorial->tutorialSequence = Sequence::trulyDone;
      break;
    case Sequence::vuziChest:
      // Emptied first, so that the list holds just the carvings made below.
      gameManager->rewardHideList.clear();
      if (Zodo* deck = Zodo::main) {
        for (size_t i = 0; i < vuziStartingItems.size(); ++i) {
          // A skipped entry still uses its index: with entry 1 empty, entries 0 and 2 are aligned
          // at places 0 and 2, leaving a gap.
          if (!vuziStartingItems[i]) continue;
          engine::GameObject* carving = deck->CreateInWorldCarving(*vuziStartingItems[i]);
          if (!carving) continue;
          deck->AlignCarving(*carving, int(i));
          if (auto* movement = carving->GetComponent<ItemMovement>()) {
            // Read after AlignCarving, because x is taken from the aligned position; y is the same
            // for all the carvings.
            movement->outOfInventoryPosition = {carving->transform().localPosition().x, -2.65f, 0};
          }
          gameManager->rewardHideList.emplace_back(carving);
        }
      }
      gameManager->StartSimpleLimitedItemGetPeriod(6);
      tutorial->CombatStart();
      if (gameManager->finishReorganizingButton) gameManager->finishReorganizingButton->SetActive(false);
      break;
    default:
      // Every other sequence lands here, so a newly added one gets startingItems unless it has its
      // own case.
      CreateEach(startingItems, at, true);
      gameManager->MoveAllItems();
      // Both routines are started on the game manager, not on the chest.
      gameManager->StartCoroutine(gameManager->StartTutorialInit());
      gameManager->StartCoroutine(gameManager->StartTutorial());
      break;
  }
  // Reached from each branch of the switch, so OpenChest adds neither luck nor further contents.
  return true;
}

// Standard and cursed chests lay out loot to be taken freely, while carvings, components and pets
// start a limited pick of one.
void Chest::GiveContents() {
  switch (type) {
    case Type::standard:
    case Type::cursed:
      GiveLoot();
      break;
    case Type::carving:
      if (Zodo::main) Zodo::main->SpawnCarvings();
      if (gameManager) gameManager->StartSimpleLimitedItemGetPeriod(1);
      break;
    case Type::components: {
      const auto offers = ItemSpawner::InstantiateItems(ItemSpawner::GetItemsWithLuck(kComponentsOffered, {ItemType::Component}, false, false, 0));
      if (gameManager) {
        // The offers are listed before the pick starts. The pets below are not put in this list.
        gameManager->rewardHideList = RefsOf(offers);
        gameManager->StartSimpleLimitedItemGetPeriod(1);
      }
      break;
    }
    case Type::pets:
      ItemSpawner::InstantiateItems(ItemSpawner::GetItems(kPetsOffered, {ItemType::Pet}, false, true));
      if (gameManager) gameManager->StartSimpleLimitedItemGetPeriod(1);
      break;
    case Type::victory:
      // Outside a mission a victory chest opens and gives nothing here.
      if (Singleton::Instance && Singleton::Instance->mission) StartCoroutine(NewExit());
      break;
  }
}

// With 4 items and an extra of 2 the count is 6; for Zodo it is 7 on a boss floor and 5 elsewhere.
int Chest::LootCount() const {
  int count = numOfItems;
  if (const auto* extra = RunTypeManager::CheckForRunProperty(RunProperty::chestsContainExtra)) count += extra->value;
  // Zodo's boss-floor chest rolls over every type, consumables included.
  if (HeroIsZodo()) count += OnBossFloor(gameManager.get()) ? 1 : -1;
  return count;
}

void Chest::GiveLoot() {
  ItemSpawner::ItemsToSpawn loot = ItemSpawner::GetItemsWithLuck(LootCount());
  if (type == Type::cursed) {
    // The curse comes on top of LootCount and takes no loot's place: a count of 4 asks for 4 items
    // and 1 curse. It joins the same list, so it is laid out together with the loot.
    const auto curse = ItemSpawner::ConvertToItemToSpawn(ItemSpawner::GetItems(1, {Item2::Rarity::Common}, {ItemType::Curse}, false, true));
    loot.insert(loot.end(), curse.begin(), curse.end());
  }
  const engine::Vector3 at = transform().position();
  const auto made = ItemSpawner::InstantiateItemsFree(loot, true, {at.x, at.y});
  // The loot just made is what the waiting curses may replace, as with the merchant's stock.
  if (canBeCurseReplaced && gameManager) gameManager->ConsiderCurseReplacement(RefsOf(made));
  // Comes last, after any replacement by curses.
  if (gameManager) gameManager->MoveAllItems();
}
