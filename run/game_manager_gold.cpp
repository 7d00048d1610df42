// GameManager: the hero's purse and its floating indicators, the battle's gold and the mana stone
// drop, the run's mana (which lives in the mana item) and the particle burst shaped like an item.
#include <algorithm>
#include <cmath>

#include "backpack/item_movement_manager.h"
#include "core/singleton.h"
#include "heroes/stackable_item.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"

namespace {
/// The battle's gold is a draw in [4, 7).
constexpr int kBattleGoldMin = 4;
constexpr int kBattleGoldEnd = 7;
/// After a stone the next drops with chance 1/3, then 1/2, then surely.
constexpr int kTurnsAfterStone = 3;
/// The floor of the quick run's last boss, whose reward shows the run's statistics.
constexpr int kStatisticsFloor = 9;
/// Indicators float in front of the canvas and drift down.
constexpr float kIndicatorZ = -6;
constexpr engine::Vector2 kIndicatorVelocity{0, -0.9f};
/// How long an item's particle burst stays in the scene.
constexpr float kBurstSeconds = 1.5f;

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

/// The stackable of the first item of type Mana in the scene.
StackableItem* RunMana() {
  for (const Item2* item : Item2::allItems) {
    if (HasType(*item, Item2::ItemType::Mana)) return item->GetComponent<StackableItem>();
  }
  return nullptr;
}
}  // namespace

void GameManager::FloatIndicator(const engine::Ref<engine::GameObject>& prefab, const engine::TextLabel* at, int amount) {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!prefab || !at || !canvas) return;
  const engine::Vector3 from = at->transform().position();
  engine::GameObject* indicator = engine::Instantiate(*prefab, {from.x, from.y, kIndicatorZ}, 0, &canvas->transform());
  indicator->transform().SetPosition({from.x, from.y, kIndicatorZ});
  if (auto* text = indicator->GetComponentInChildren<engine::TextLabel>(true)) {
    text->SetText((amount > 0 ? "+" : "-") + std::to_string(std::abs(amount)));
  }
  if (auto* body = indicator->GetComponent<engine::Rigidbody2D>()) body->velocity = kIndicatorVelocity;
}

void GameManager::ChangeGold(int amount) {
  if (amount > 0 && Item2::GetItemWithStatusEffect(Item2::ItemStatusEffect::Type::cannotGainGold, nullptr, true)) return;
  if (amount != 0) {
    FloatIndicator(goldIndicatorPrefab, goldText.get(), amount);
    if (SoundManager::main) SoundManager::main->PlaySFX("gold");
  }
  goldAmount = std::max(0, goldAmount + amount);
  if (goldText) goldText->SetText(std::to_string(goldAmount));
}

int GameManager::GetCurrentMana() const {
  const StackableItem* stack = RunMana();
  return stack ? stack->amount : 0;
}

void GameManager::ChangeMana(int amount) {
  if (StackableItem* stack = RunMana()) stack->ChangeAmount(amount);
}

int GameManager::BattleGold(int drawn) {
  const RunTypeManager::Property* increase = RunTypeManager::CheckForRunProperty(RunTypeManager::Type::increaseGold);
  if (!increase) return drawn;
  const float scaled = (static_cast<float>(increase->value) + 100.0f) / 100.0f * static_cast<float>(drawn);
  return static_cast<int>(std::nearbyint(scaled));  // half to even, the default rounding mode
}

void GameManager::SpawnGoldAndMana() {
  ChangeGold(BattleGold(engine::Random::Range(kBattleGoldMin, kBattleGoldEnd)));
  if (engine::Random::Range(0, std::max(1, turnsSinceStone)) != 0) {
    --turnsSinceStone;
  } else {
    // Only non-standard stones drop here: the standard ones are found as ordinary loot.
    ItemSpawner::InstantiateItemsFree(
        ItemSpawner::GetItems(1, {Item2::Rarity::Common, Item2::Rarity::Uncommon}, {Item2::ItemType::ManaStone},
                              {Item2::ItemType::Structure, Item2::ItemType::Bow, Item2::ItemType::Pet}, false, true, true),
        true, {});
    turnsSinceStone = kTurnsAfterStone;
  }
  // The last boss of a quick run is behind floor 9: its gold brings up the run's statistics.
  if (floor == kStatisticsFloor && !(Singleton::Instance && Singleton::Instance->storyMode)) ShowStats();
  ItemMovementManager::CheckForMovementPublic();
  MoveAllItems();
}

void GameManager::AddParticles(engine::Vector3 position, const engine::SpriteRenderer* spriteRenderer,
                               const engine::GameObject* particles) {
  if (!spriteRenderer || !spriteRenderer->sprite || !spriteRenderer->sprite->texture()) return;
  if (!particles) particles = itemDestroyParticlePrefab.get();
  if (!particles) return;
  const float rotation = spriteRenderer->transform().rotationZ();
  engine::GameObject* burst = engine::Instantiate(*particles, position, rotation, itemsParent.get());
  burst->transform().SetPosition(position);
  for (engine::ParticleSystem* system : burst->GetComponentsInChildren<engine::ParticleSystem>()) {
    system->sortingOrder = std::max(spriteRenderer->sortingOrder, 2);
    // Smoke keeps its own puff shape.
    if (burst->name.find("Smoke Puff") != std::string::npos) continue;
    system->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
    system->shape.sprite = spriteRenderer->sprite;
    system->shape.texture = spriteRenderer->sprite->texture();
    system->main.startColor = spriteRenderer->color;
  }
  // The burst is over in about a second; nothing else removes it.
  engine::Destroy(burst, kBurstSeconds);
}
