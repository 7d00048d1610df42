// Door: the unlocking (with the four heroes at the door into Chaos) and the walk through.
#include "town/resource_gained_manager.h"
#include "cards/card.h"
#include "combat/player.h"
#include "core/digital_input_select_on_button.h"
#include "core/input_handler.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_player.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/math.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Marker = Door::Marker;
using Name = Character::CharacterName;

// Factors on the hero's animator speed, not durations: at 0.25 a clip lasts four times as long.
// Wait puts the speed back to 1 when it ends, whether or not the door has opened.
constexpr float kHeroUseSpeed = 0.25f;
constexpr float kChaosUseSpeed = 0.15f;
constexpr float kHeroArrivalSeconds = 0.1f;
constexpr float kHeroesGatherSeconds = 1.25f;
constexpr float kHeroesStaySeconds = 1.5f;
constexpr float kExplosionSeconds = 0.1f;
constexpr float kNextLevelSeconds = 2.5f;
/// The hero stops this far left of the door, once within `kReach` of it.
constexpr float kStopOffset = 0.35f;
// Slightly more than `kStopOffset`, so the walk's target lies 0.01 past the line that ends its
// loop. With equal values, rounding could leave the hero just short of the line and the loop would
// not end.
constexpr float kReach = 0.36f;

void Sound(const std::string& name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

bool HasMarker(Marker marker) { return MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker); }

void AddMarker(Marker marker) {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddMetaProgressMarker(marker);
}

// Looked up afresh after waits, because the hero or its animator may have changed or gone while a
// sequence was suspended.
engine::Animator* HeroAnimator() { return Player::main ? Player::main->GetComponentInChildren<engine::Animator>() : nullptr; }

/// The hero's finale marker, added when a boss of the two zones before Chaos falls.
std::optional<Marker> FinaleMarker(Name hero) {
  // Heroes outside these four cases have no finale marker, and the caller then adds none.
  switch (hero) {
    case Name::Vaduzur:
      return Marker::vaduzurReadyForFinale;
    case Name::Zodo:
      return Marker::vuziReadyForFinale;
    case Name::VE8:
      return Marker::ve8ReadyForFinale;
    case Name::Zuvizuvu:
      return Marker::zuvizuvuReadyForFinale;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Plays the unlocking as a timed sequence. An ordinary door takes `time` seconds and opens. The
// door into Chaos first brings in each hero whose finale marker is set, and goes on to open only
// when all four stand there; otherwise it sends them away and returns with `isLocked` untouched.
engine::Coroutine Door::Wait(float time) {
  EnableInputHandler(false);
  const Zone zone = ZoneBehind();
  // The starting dungeon and Chaos are left out, so opening their doors records no marker here;
  // for the other zones the marker is optional too.
  if (zone != Zone::dungeon && zone != Zone::Chaos) {
    if (const auto marker = ZoneDoorOf(zone).open) AddMarker(*marker);
  }
  if (Player::main && Player::main->itemToInteractWith) Player::main->itemToInteractWith->sprite = zoneKeySprite;
  engine::Animator* hero = HeroAnimator();
  if (hero) hero->speed = kHeroUseSpeed;
  if (zone != Zone::Chaos) {
    if (hero) hero->Play("Player_UseItem");
    Sound("openChest");
    co_await engine::WaitForSeconds(time);
  } else {
    if (hero) {
      hero->speed = kChaosUseSpeed;
      hero->Play("NoBackpack_UseItem", 0, 0);
    }
    Sound("research");
    engine::Transform* heroParent = Player::main ? Player::main->transform().parent() : nullptr;
    const engine::Vector3 at = Player::main ? Player::main->transform().position() : engine::Vector3{};
    struct Arrival {
      Marker marker;
      engine::Ref<engine::GameObject> prefab;
      float offset;
    };
    // Heroes to the right of the player (+1.5, +3) come before those to the left (-1.5, -3). The
    // loop's test for index 2 relies on this order, so a new or moved entry has to keep the two
    // sides apart.
    const Arrival arrivals[] = {{Marker::vaduzurReadyForFinale, vaduzurPrefab, 1.5f},
                                {Marker::ve8ReadyForFinale, ve8Prefab, 3},
                                {Marker::zuvizuvuReadyForFinale, zuvizuvuPrefab, -1.5f},
                                {Marker::vuziReadyForFinale, vuziPrefab, -3}};
    for (size_t i = 0; i < std::size(arrivals); ++i) {
      // The common bag animation joins once the heroes of the right side have come.
      if (i == 2 && !bagAnimators.empty() && bagAnimators[0]) bagAnimators[0]->SetEnabled(true);
      // A hero without a marker or a prefab is passed over with no pause, so the gathering is
      // shorter when fewer heroes come.
      if (!HasMarker(arrivals[i].marker) || !arrivals[i].prefab) continue;
      shownHeroes_.push_back(engine::Instantiate(*arrivals[i].prefab, {at.x + arrivals[i].offset, at.y, at.z}, 0, heroParent));
      co_await engine::WaitForSeconds(kHeroArrivalSeconds);
    }
    co_await engine::WaitForSeconds(kHeroesGatherSeconds);
    // The same order as `arrivals`, shifted by one in `bagAnimators`, whose entry 0 is the common
    // animation: ve8 is index 1 here and uses animator 2. A shorter animator list is allowed,
    // since the bound is checked first.
    const Marker byAnimator[] = {Marker::vaduzurReadyForFinale, Marker::ve8ReadyForFinale, Marker::zuvizuvuReadyForFinale,
                                 Marker::vuziReadyForFinale};
    for (size_t i = 0; i < std::size(byAnimator); ++i) {
      if (i + 1 < bagAnimators.size() && bagAnimators[i + 1] && HasMarker(byAnimator[i])) bagAnimators[i + 1]->SetEnabled(true);
    }
    // Counts the heroes really created, so one with a marker but no prefab is missing too. With
    // three markers set the list holds 3 and the door stays locked.
    if (shownHeroes_.size() < 4) {
      Sound("miniGameBad");
      co_await engine::WaitForSeconds(kHeroesStaySeconds);
      for (const auto& shown : shownHeroes_) {
        if (shown) engine::Destroy(shown.get());
      }
      // The list is a member and outlives this sequence; without clearing it, the next attempt
      // would count these destroyed heroes towards the four.
      shownHeroes_.clear();
      if (hero = HeroAnimator(); hero) {
        hero->speed = 1;
        hero->Play("Player_Idle");
      }
      co_return;
    }
    co_await engine::WaitForSeconds(kHeroesStaySeconds);
    Sound("openChest");
    co_await engine::WaitForSeconds(time);
  }
  Sound("destroy2");
  if (explodeParticles) explodeParticles->SetActive(true);
  isLocked = false;
  // The burst gets a moment to show before the door's sprite changes behind it.
  co_await engine::WaitForSeconds(kExplosionSeconds);
  if (hero = HeroAnimator(); hero) hero->speed = 1;
  SetSprite(UnlockedSprite(zone));
  EnableInputHandler(true);
}

// Decides whether the hero may leave, settles the story mission, then hands over to WalkToDoor. A
// press is ignored while a pop-up is open, when this door has already been used, or while the run
// is travelling.
void Door::StartWalk() {
  if (SingleUI::IsViewingPopUp() || isOpen || (gameManager && gameManager->travelling)) return;
  if (Singleton::Instance && Singleton::Instance->storyMode && gameManager) {
    const int floor = gameManager->floor;
    // The mission is won when no level follows, when the door forces it, or on floor 9 outside a
    // preset zone. Otherwise the resource panels show from floor 1 on, so leaving floor 0 shows
    // none.
    if (!Missions::IsNextLevel() || forceRunComlpete || (floor == 9 && !isPresetZone)) {
      gameManager->EndMissionSuccessfully();
      gameManager->EndRunAnalytics("won");
    } else if (floor >= 1 && ResourceGainedManager::main) {
      // The town's structures yield as the hero leaves a floor of the mission.
      ResourceGainedManager::main->ShowResourcePanels();
    }
  }
  if (gameManager) gameManager->inventoryPhase = GameManager::InventoryPhase::notInteractable;
  Card::RemoveAllCursorCards();
  if (auto* select = GetComponentInParent<DigitalInputSelectOnButton>()) select->RemoveSymbol();
  // Set before the coroutine starts, so a second press cannot begin another walk.
  isOpen = true;
  EnableInputHandler(false);
  StartCoroutine(WalkToDoor());
}

// Records what the passage unlocks, walks the hero to the door, hides him behind it and starts the
// next level. Its last step destroys the door's parent object, which also ends this sequence.
engine::Coroutine Door::WalkToDoor() {
  if (ZoneBehind() == Zone::Chaos) {
    RunTypeManager::AddProperty(RunType::RunProperty::Type::finalRun, nullptr);
    AddMarker(Marker::visitedChaoticDarkness);
  }
  const DungeonLevel* level = gameManager ? gameManager->dungeonLevel.get() : nullptr;
  // These are the markers Wait reads at the door into Chaos. One is added per departure, for the
  // hero being played, so the four gather over separate runs.
  if (level && level->currentFloor == DungeonLevel::Floor::boss && (level->zone == Zone::deepCave || level->zone == Zone::EnchantedSwamp)) {
    if (const auto marker = Player::main ? FinaleMarker(Player::main->characterName) : std::nullopt) AddMarker(*marker);
  }
  // The hero is later drawn only inside sprite masks, and a pop-up's mask left on would show him
  // wherever it covers him.
  if (engine::GameObject* mask = engine::GameObject::FindWithTag("PopUpSpriteMask")) {
    if (auto* spriteMask = mask->GetComponent<engine::SpriteMask>()) spriteMask->SetEnabled(false);
  }
  DungeonPlayer* figure = gameManager ? gameManager->dungeonPlayer.get() : nullptr;
  if (figure) figure->locked = true;
  if (gameManager) gameManager->travelling = true;
  if (engine::Animator* hero = HeroAnimator()) hero->Play("Player_Run");
  const float doorX = transform().position().x;
  // For a door at x = 5 the loop runs while the hero is left of 4.64 and moves him towards 4.65. A
  // hero already past that line does not walk, and the player is checked again every frame.
  while (Player::main && Player::main->transform().position().x < doorX - kReach) {
    engine::Transform& hero = Player::main->transform();
    const engine::Vector3 at = hero.position();
    // MoveTowards stops at its target, so a long frame cannot carry the hero past the door.
    const float x = engine::Mathf::MoveTowards(at.x, doorX - kStopOffset, kWalkSpeed * engine::Time::deltaTime());
    hero.SetPosition({x, at.y, at.z});
    co_await engine::NextFrame();
  }
  if (engine::Animator* hero = HeroAnimator()) hero->Play("Player_WalkAway 1", 0, 0);
  // Kept so that the hero's height can be restored once the next level has been started; x and z
  // keep whatever values they have by then.
  const float heroY = Player::main ? Player::main->transform().position().y : 0;
  co_await engine::WaitForSeconds(kWalkAwaySeconds);
  if (Player::main) {
    if (auto* renderer = Player::main->GetComponentInChildren<engine::SpriteRenderer>()) {
      renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    }
  }
  co_await engine::WaitForSeconds(kMaskedSeconds);
  // Runs on the game manager, not on the door: the door's own sequences stop when its object is
  // destroyed below, and that would cut the level change short.
  if (gameManager) gameManager->StartCoroutine(gameManager->NextLevel(doorNumber));
  // A fixed time, not a wait for NextLevel to finish; the map figure stays locked until it has
  // passed.
  co_await engine::WaitForSeconds(kNextLevelSeconds);
  if (figure = gameManager ? gameManager->dungeonPlayer.get() : nullptr; figure) figure->locked = false;
  if (Player::main) {
    engine::Transform& hero = Player::main->transform();
    const engine::Vector3 at = hero.position();
    hero.SetPosition({at.x, heroY, at.z});
  }
  // Destroying the door's object at the end of the frame stops every sequence on it.
  if (engine::Transform* parent = transform().parent()) engine::Destroy(&parent->gameObject());
}
