#pragma once
// A battle scene with pets: the hero, the run director and the battle flow, the row of spacers
// of the hero's side, the "PetMasters" object, and pet-master templates whose pet item, inventory
// (a small backpack with one grid), combat pet and health display are built here.
#include <string>
#include <vector>

#include "backpack/item_movement.h"
#include "combat/draggable_combat.h"
#include "combat/pet_master.h"
#include "enemy_fixture.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item.h"
#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"
#include "support/pointer_world.h"

class PetTest : public EnemyTest {
 protected:
  using Phase = GameFlowManager::BattlePhase;
  using Trigger = Item2::Trigger::ActionTrigger;

  PetTest() {
    // The window stack lives across engines; this engine's clock starts again at 0.
    SingleUI::windows().lastTimeOpened = -1;
    cursor = CreatePointerWorld();
    Tagged("PetMasters");
    row = Tagged("PlayerSpacerParent");
    Tagged("ItemParent");
    Tagged("PrimaryCanvas");
    director->inventoryTransform = &engine::GameObject::Create("Inventories")->transform();
    sound = &SoundsHeard::On(presentation::InstallSoundManager());
    player = Player::main;
  }

  ~PetTest() override { Item2::allItems.clear(); }

  engine::Transform* Tagged(const std::string& tag) {
    engine::GameObject* object = engine::GameObject::Create(tag);
    object->tag = tag;
    return &object->transform();
  }

  /// A pet master template for the pet `name`, with everything a pet master creates.
  PetMaster* MasterTemplate(const std::string& name) {
    auto* master = engine::Templates::Create(name + " Master")->AddComponent<PetMaster>();

    engine::GameObject* item = engine::Templates::Create(name);
    auto* item2 = item->AddComponent<Item2>();
    item2->itemType = {Item2::ItemType::Pet};
    item->AddComponent<ItemMovement>();
    item->AddComponent<PetItem>();
    item->AddComponent<engine::SpriteRenderer>();
    master->petItemPrefab = item;

    engine::GameObject* inventory = engine::Templates::Create(name + " Inventory");
    engine::GameObject::Create("Grid", &inventory->transform());
    master->petInventoryPrefab = inventory;

    engine::GameObject* pet = engine::Templates::Create(name + " Combat Pet");
    pet->transform().SetPosition({0, -3, 0});
    pet->AddComponent<CombatPet>();
    pet->AddComponent<DraggableCombat>();
    pet->AddComponent<engine::SpriteRenderer>();
    pet->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* spacer = engine::Templates::Create(name + " Spacer");
    pet->GetComponent<CombatPet>()->petSpacerPrefab = spacer;
    master->combatPetPrefab = pet;

    engine::GameObject* status = engine::Templates::Create(name + " Status");
    auto* display = status->AddComponent<Status>();
    display->statusEffects = &engine::GameObject::Create("StatusEffects", &status->transform())->transform();
    display->statusEffectPrefab = effectTemplate;
    master->statusPrefab = status;
    return master;
  }

  /// A pet master of the pet `name` in the scene, started.
  PetMaster* Master(const std::string& name) {
    PetMaster* master = engine::Instantiate(*MasterTemplate(name), engine::Vector3{}, 0,
                                            &engine::GameObject::FindWithTag("PetMasters")->transform());
    engine.RunFrames(1);
    return master;
  }

  /// The considerations queued for the pet master alone, by trigger.
  std::vector<Trigger> QueuedFor(const PetMaster* master) const {
    std::vector<Trigger> out;
    for (const auto& queued : flow->queuedConsiderations) {
      for (const auto& only : queued.canApplyTriggerToAllItemsAndEnemies) {
        if (only.get() == master) out.push_back(queued.trigger);
      }
    }
    return out;
  }

  static engine::Vector2 Screen(engine::Vector2 world) { return {640 + world.x * 64, 360 + world.y * 64}; }

  engine::ScriptedInput input;
  DigitalCursor* cursor = nullptr;
  engine::Transform* row = nullptr;
  SoundsHeard* sound = nullptr;
  Player* player = nullptr;
};
