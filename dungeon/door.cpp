// Door: its set-up (the zone behind it, its look and lock) and the player's press.
#include "dungeon/door.h"

#include "combat/combat_calls.h"
#include "core/digital_cursor.h"
#include "core/input_handler.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"

namespace {

bool StoryMode() { return Singleton::Instance && Singleton::Instance->storyMode; }

// False as well when the zone has no such marker or no save manager exists; in story mode a zone
// door that depends on markers then stays locked.
bool HasMarker(std::optional<Door::Marker> marker) {
  return marker && MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(*marker);
}

// An index outside the list gives no sprite instead of reading past the end, so a short authored
// list costs a picture and nothing more.
engine::SpritePtr At(const std::vector<engine::SpritePtr>& sprites, int index) {
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// Index 1 is missing from the rows because kRunEndIndex uses it in the same sprite list. The same
// index picks the locked door, the unlocked door and the key, so the three lists must be ordered
// alike.
Door::ZoneDoor Door::ZoneDoorOf(Zone zone) noexcept {
  switch (zone) {
    case Zone::dungeon:
      return {0, {}, {}};
    case Zone::deepCave:
      return {3, Marker::openedDoorToDeepCave, Marker::unlockedDeepCave};
    case Zone::magmaCore:
      return {5, Marker::openedDoorToMagmaCore, Marker::unlockedMagmaCore};
    case Zone::EnchantedSwamp:
      return {4, Marker::openedDoorToEnchantedSwamp, Marker::unlockedEnchantedSwamp};
    case Zone::theBramble:
      return {2, Marker::openedDoorToBramble, Marker::unlockedBramble};
    case Zone::ice:
      return {6, Marker::openedDoorToFrozenHeart, Marker::unlockedFrozenHeart};
    case Zone::Chaos:
      return {7, {}, {}};
  }
  return {};
}

// Call this before Start runs, which picks the look and the lock once from these fields.
void Door::SetLevel(Zone zone) {
  isPresetZone = true;
  presetZone = zone;
}

Door::Zone Door::ZoneBehind() const {
  if (isPresetZone) return presetZone;
  return gameManager ? gameManager->GetNextLevel(doorNumber) : Zone::dungeon;
}

void Door::SetSprite(const engine::SpritePtr& sprite) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

engine::SpritePtr Door::UnlockedSprite(Zone zone) const { return At(unlockedZoneDoors, ZoneDoorOf(zone).index); }

void Door::EnableInputHandler(bool enabled) {
  if (auto* handler = GetComponentInParent<InputHandler>()) handler->SetEnabled(enabled);
}

void Door::Start() {
  gameManager = GameManager::main;
  if (engine::Transform* parent = transform().parent()) {
    const engine::Vector3 local = parent->localPosition();
    parent->SetLocalPosition({local.x, local.y, 2});
  }
  const Zone zone = ZoneBehind();
  if (zone != Zone::Chaos) {
    for (const auto& animator : bagAnimators) {
      // The whole bag object is hidden, not just its animation.
      if (animator) animator->gameObject().SetActive(false);
    }
  }
  const DungeonLevel* level = gameManager ? gameManager->dungeonLevel.get() : nullptr;
  // Set first as the fallback: ordinary Chaos floors and an unlocked Chaos door outside story mode
  // keep this sprite.
  if (level) SetSprite(level->doorSprite);
  const int floor = gameManager ? gameManager->floor : 0;
  const bool bossFloor = level && level->currentFloor == DungeonLevel::Floor::boss;
  if (bossFloor || floor == 0 || isPresetZone || forceRunComlpete) {
    // forceRunComlpete overrides everything, and a preset zone overrides both a missing next level
    // and floor 9. On boss floor 9 an ordinary door therefore ends the run even if a next level
    // exists, while a door made by CreateDoor there still shows Chaos.
    if ((Missions::IsNextLevel() || isPresetZone) && !forceRunComlpete && (floor != 9 || isPresetZone)) {
      ShowZoneDoor(zone);
    } else {
      if (light) light->SetActive(true);
      SetSprite(At(unlockedZoneDoors, kRunEndIndex));
    }
    return;
  }
  // On an ordinary floor the door leads on within the zone, so it is open and wears the current
  // zone's sprite.
  isLocked = false;
  canBeUnlocked = false;
  if (level && level->zone != Zone::Chaos) SetSprite(UnlockedSprite(level->zone));
}

void Door::ShowZoneDoor(Zone zone) {
  const ZoneDoor row = ZoneDoorOf(zone);
  if (zone != Zone::dungeon) zoneKeySprite = At(zoneKeys, row.index);
  if (zone == Zone::Chaos) {
    if (!StoryMode()) return;  // the level's own door sprite stays, and the door is open
    // The Chaos lock has no marker: in story mode it is always shut at first and can always be
    // unlocked.
    SetSprite(At(lockedZoneDoors, row.index));
    isLocked = true;
    canBeUnlocked = true;
    return;
  }
  // In story mode a deepCave door has three states: with openedDoorToDeepCave it is open, with
  // just unlockedDeepCave it is locked but can be unlocked, and with neither it is locked and
  // refuses.
  if (zone == Zone::dungeon || !StoryMode() || HasMarker(row.open)) {
    SetSprite(UnlockedSprite(zone));
    return;
  }
  SetSprite(At(lockedZoneDoors, row.index));
  isLocked = true;
  canBeUnlocked = HasMarker(row.unlockable);
}

void Door::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) ConsiderWalk();
}

void Door::OnColliderClicked() {
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) ConsiderWalk();
}

// An open door starts the walk, a locked one without permission plays a sound and shows a message,
// and one that can be unlocked starts Wait.
void Door::ConsiderWalk() {
  if (!isLocked) {
    StartWalk();
    return;
  }
  if (!canBeUnlocked) {
    if (SoundManager::main) SoundManager::main->PlaySFX("negative");
    const engine::Vector3 at = transform().position();
    if (gameManager) gameManager->CreatePopUpWorld(combat::GetTextByKey("gm39"), {at.x, at.y});
    return;
  }
  // The handle is kept after the first press, so pressing again does not start a second unlocking.
  if (!waitCoroutine) waitCoroutine = StartCoroutine(Wait(0.5f));
}
