// Chest: pressing and unlocking a chest, and the opening's first moments.
#include "dungeon/chest.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "core/input_handler.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "presentation/pulse_image.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using Property = DungeonEvent::EventProperty::Type;

bool IsKey(const Item2& item) {
  return std::ranges::find(item.itemType, Item2::ItemType::Key) != item.itemType.end();
}

}  // namespace

// Floor 5 gives 12 * 5 + 20 = 80. Floor 16 gives 212, and from floor 17 (224) the limit of 220
// holds.
int Chest::MimicHealth(int floor) noexcept { return std::min(12 * floor + 20, kMimicMaxHealth); }

// Only powerRange.x counts; the authored upper end is replaced. The float cast keeps floors below
// 7 from dividing to 0, and floor 0 or less counts as 1. On floor 7 the factor is 5: a lowest
// power of 4 becomes 20 to 24, and one of 6 is held at 25 to 30.
engine::Vector2 Chest::MimicPower(engine::Vector2 powerRange, int floor) noexcept {
  const float factor = float(std::max(floor, 1)) / 7 * 5;
  const float lowest = std::min(powerRange.x * factor, kMimicMaxPower);
  return {lowest, lowest * 1.2f};
}

void Chest::Start() {
  gameManager = GameManager::main;
  // A padlocked chest is never a mimic.
  if (padlock && dungeonEvent && dungeonEvent->GetEventPropertyValue(Property::mimic) > 0) {
    dungeonEvent->RemoveEventProperty(Property::mimic);
  }
}

// With overrideKeyName any key counts as a press. A padlocked chest answers with a message and a
// sound and stays closed.
void Chest::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName != "confirm" && !overrideKeyName) return;
  if (isOpen || (gameManager && (gameManager->travelling || gameManager->viewingEvent))) return;
  if (padlock) {
    const engine::Vector3 at = transform().position();
    if (gameManager) gameManager->CreatePopUpWorld(combat::GetTextByKey("rte3"), {at.x, at.y});
    if (SoundManager::main) SoundManager::main->PlaySFX("cantMoveHere");
    return;
  }
  if (auto* select = GetComponentInParent<DigitalInputSelectOnButton>()) select->RemoveSymbol();
  StartCoroutine(OpenChestRoutine());
}

void Chest::OnColliderClicked() {
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) OnPressStart("confirm", false);
}

// An item that is not a key does nothing. An unlocked chest opens too, but the key is then kept.
void Chest::UnlockAndOpen(Item2& item) {
  if (!IsKey(item)) return;
  if (padlock) {
    engine::Destroy(padlock.get());
    // Cleared at once, so that later checks of padlock find no lock.
    padlock = {};
    if (item.itemMovement) item.itemMovement->DelayDestroy();
  }
  StartCoroutine(OpenChestRoutine());
}

engine::Coroutine Chest::OpenChestRoutine() {
  if (isOpen) co_return;
  if (auto* handler = GetComponentInParent<InputHandler>()) engine::Destroy(handler);
  // Set before the wait, so that a second press or key during the 0.35 seconds cannot open the
  // chest twice.
  isOpen = true;
  if (gameManager) gameManager->ShowInventory();
  co_await engine::WaitForSeconds(kOpeningDelay);
  if (engine::GameObject* mapButton = engine::GameObject::FindWithTag("MapButton")) {
    if (auto* pulse = mapButton->GetComponent<PulseImage>()) engine::Destroy(pulse);
  }
  if (tipOnClick && Singleton::Instance && Singleton::Instance->doTutorial) tipOnClick->SetActive(false);
  // Kept last: a mimic destroys this chest's object in there, so nothing after it may use the
  // chest.
  OpenChest();
}
