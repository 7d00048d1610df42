#pragma once
// Door: the way out of a floor, placed beside the hero by the room's exit. It shows the zone behind
// it (or the door that ends the run), refuses or unlocks itself when locked (the door into Chaos
// calls on the four other heroes), and walks the hero through into the next floor.
#include <optional>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "dungeon/dungeon_level.h"
#include "platform/core/coroutine.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"
#include "saves/meta_progress_records.h"

namespace engine {
class Animator;
}  // namespace engine
class GameManager;

class Door : public engine::Cloneable<Door, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  using Zone = DungeonLevel::Zone;
  using Marker = MetaProgressRecords::MetaProgressMarker;

  /// One row of the zone door table: the sprite index and the markers of the zone's lock in
  /// story mode (none for a zone that is always open or unlocked another way).
  struct ZoneDoor {
    int index = 0;
    std::optional<Marker> open;
    std::optional<Marker> unlockable;
  };
  /// The index of the door that ends the run.
  static constexpr int kRunEndIndex = 1;
  /// Seconds between the hero reaching the door and the next floor starting.
  static constexpr float kWalkAwaySeconds = 0.1f;
  static constexpr float kMaskedSeconds = 0.25f;
  static constexpr float kWalkSpeed = 5.2f;

  [[nodiscard]] static ZoneDoor ZoneDoorOf(Zone zone) noexcept;

  engine::Ref<engine::GameObject> explodeParticles;
  std::vector<engine::SpritePtr> lockedZoneDoors;
  /// Index 1 is the door that ends the run.
  std::vector<engine::SpritePtr> unlockedZoneDoors;
  std::vector<engine::SpritePtr> zoneKeys;
  std::vector<engine::SpritePtr> sprites;
  /// Lit on the door that ends the run.
  engine::Ref<engine::GameObject> light;
  engine::Ref<engine::GameObject> vaduzurPrefab;
  engine::Ref<engine::GameObject> vuziPrefab;
  engine::Ref<engine::GameObject> zuvizuvuPrefab;
  engine::Ref<engine::GameObject> ve8Prefab;
  /// The door into Chaos: 0 common, 1 Vaduzur, 2 VE8, 3 Zuvizuvu, 4 Zodo.
  std::vector<engine::Ref<engine::Animator>> bagAnimators;
  bool forceRunComlpete = false;
  engine::Ref<GameManager> gameManager;
  /// In use, or the hero has left this place on the map: starts no walk.
  bool isOpen = false;
  int doorNumber = 0;
  engine::SpritePtr zoneKeySprite;
  bool isLocked = false;
  bool canBeUnlocked = false;
  bool isPresetZone = false;
  Zone presetZone = Zone::dungeon;
  /// Set once the unlocking starts; never cleared.
  std::optional<engine::CoroutineHandle> waitCoroutine;

  void SetLevel(Zone zone);
  /// The player wants through: walks, refuses with "gm39", or starts the unlocking.
  void ConsiderWalk();
  void StartWalk();
  engine::Coroutine Wait(float time);
  engine::Coroutine WalkToDoor();

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;

 protected:
  void Start() override;

 private:
  [[nodiscard]] Zone ZoneBehind() const;
  void ShowZoneDoor(Zone zone);
  void SetSprite(const engine::SpritePtr& sprite);
  [[nodiscard]] engine::SpritePtr UnlockedSprite(Zone zone) const;
  void EnableInputHandler(bool enabled);
  /// The heroes who came to the door into Chaos.
  std::vector<engine::Ref<engine::GameObject>> shownHeroes_;
};
