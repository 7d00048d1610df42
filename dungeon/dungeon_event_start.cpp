// DungeonEvent: the decisions taken once when an event starts (the mimic mark, the click item's
// variant, the expiry count), the expiry number, and a cave-in's marker particles.
#include <algorithm>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "frontend/tutorial_manager.h"
#include "combat/game_flow_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Property = DungeonEvent::EventProperty::Type;
using Type = DungeonEvent::DungeonEventType;

/// The text's enlarged scale after a change, and how fast it shrinks back to 1.
constexpr float kTextPopScale = 1.5f;
// In scale units per second, as Update multiplies it by the frame's time.
constexpr float kTextShrinkRate = 3;
/// A draw in [0, 10) at or above this, deep enough, may offer the rarer click items.
constexpr int kRareClickDraw = 9;
constexpr int kRareClickFloor = 2;

// Null both for an event without a parent and for a parent without a sprite; Update relies on this
// to know that it has to look again.
[[nodiscard]] engine::SpriteRenderer* ParentSprite(const engine::Transform& event) {
  const engine::Transform* parent = event.parent();
  return parent ? parent->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}

// True outside story mode and also when no Singleton exists. In story mode the marker decides, and
// a missing save manager counts as not unlocked.
[[nodiscard]] bool CursesUnlockedOrQuickRun() {
  const Singleton* state = Singleton::Instance;
  if (!state || !state->storyMode) return true;
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  return meta && meta->HasMetaProgressMarker(MetaProgressSaveManager::Marker::unlockedCurses);
}

/// The click-item variants on offer for the draw `a`.
[[nodiscard]] std::vector<int> ClickCandidates(int a, const GameManager* run) {
  std::vector<int> candidates{0, 1, 2};
  // Only a draw of 9 reaches the threshold, so the rarer three are on offer about one time in ten,
  // and then only from floor 2 on. They join the common three rather than replace them: a draw of
  // 9 offers 0 to 5, a draw of 8 offers 0 to 2.
  if (a >= kRareClickDraw && run && run->floor >= kRareClickFloor && CursesUnlockedOrQuickRun()) {
    candidates.insert(candidates.end(), {3, 4, 5});
  }
  return candidates;
}

}  // namespace

// The manager and sprite references are fetched before the Choose steps because those read them:
// without gameManager no mimic is drawn and no rarer click item is offered.
void DungeonEvent::Start() {
  const Singleton* state = Singleton::Instance;
  // A door event does not stay in story mode levels. It leaves before any draw, so it neither gets
  // properties nor uses up a click-item variant.
  if (doorNumber != 0 && state && state->IsStoryModeLevels()) {
    engine::Destroy(&gameObject());
    return;
  }
  const TutorialManager* tutorial = TutorialManager::main;
  if (tutorial && tutorial->playType == TutorialManager::PlayType::testing && tutorial->moveThroughBlockedItems) passable = true;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  parentRoomSR = ParentSprite(transform());
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  ChooseMimic();
  ChooseClickItemVariant();
  ShowExpiry();
  BuildParticles();
  // An entry that refers to no object removes the whole event. The test runs after the click
  // item's choice, which cuts the list down to one entry, so for a click item only the chosen
  // entry counts.
  if (std::ranges::any_of(itemsToSpawn, [](const engine::Ref<engine::GameObject>& item) { return !item; })) {
    engine::Destroy(&gameObject());
  }
}

void DungeonEvent::ChooseMimic() {
  // A chest that already carries the property keeps it, so starting the event again does not draw
  // a second time.
  if (dungeonEventType != Type::Chest || GetEventProperty(Property::mimic)) return;
  const GameManager* run = gameManager.get();
  // No mark is stored on floor 0, on a boss floor or without a run, so the chest then has no mimic
  // property at all.
  if (!run || run->floor == 0 || (run->dungeonLevel && run->dungeonLevel->currentFloor == DungeonLevel::Floor::boss)) return;
  // The draw is one of 0 to 9 and only a 1 makes a mimic, one chest in ten. The other nine
  // outcomes are stored as -999, so that the early return above also recognises a chest that was
  // drawn and lost.
  AddEventProperty(Property::mimic, engine::Random::Range(0, 10) == 1 ? 1 : -999);
}

// Picks a variant that has not been used lately. simpleClicks is shared by the events, so several
// click items differ from each other until the variants on offer run out. An event that already
// has its property returns before its sprite and items are touched.
void DungeonEvent::ChooseClickItemVariant() {
  if (dungeonEventType != Type::SimpleClickItem || GetEventProperty(Property::SimpleClickItem)) return;
  const int a = engine::Random::Range(0, 10);
  std::vector<int> candidates = ClickCandidates(a, gameManager.get());
  std::erase_if(candidates, [](int c) { return std::ranges::find(simpleClicks, c) != simpleClicks.end(); });
  // Everything on offer has been used, so the list is rebuilt from the same draw and the memory is
  // emptied. With 0, 1 and 2 used and a draw of 4, nothing is left; 0 to 2 come back and
  // simpleClicks then holds just the new pick. Without the refill, the index below would be drawn
  // from an empty list.
  if (candidates.empty()) {
    candidates = ClickCandidates(a, gameManager.get());
    simpleClicks.clear();
  }
  const int c = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  simpleClicks.push_back(c);
  AddEventProperty(Property::SimpleClickItem, c);
  // The variant is also the index of its picture and item, held to the last entry when the list is
  // shorter: variant 5 with three sprites shows sprites[2].
  if (spriteRenderer && !sprites.empty()) spriteRenderer->sprite = sprites[std::min<size_t>(size_t(c), sprites.size() - 1)];
  if (!itemsToSpawn.empty()) itemsToSpawn = {itemsToSpawn[std::min<size_t>(size_t(c), itemsToSpawn.size() - 1)]};
}

// Finds the text among the children, inactive ones included, when the template named none. A count
// of -1 hides it. For the distance marker the number is not known yet, so a coroutine works it
// out.
void DungeonEvent::ShowExpiry() {
  if (!text) text = GetComponentInChildren<engine::WorldText>(true);
  if (!text) return;
  text->gameObject().SetActive(turnsToExpire != -1);
  if (turnsToExpire == kExpiresByDistance) StartCoroutine(FindDistance());
}

// Waits for the end of the frame and then for a fixed update before it measures, so the count
// still holds the marker value until then. A missing room or hero leaves the path empty, the same
// as finding no way.
engine::Coroutine DungeonEvent::FindDistance() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  std::vector<engine::Vector2> path;
  const DungeonRoom* room = GetComponentInParent<DungeonRoom>();
  const DungeonRoom* hero = DungeonPlayer::main ? DungeonPlayer::main->FindClosestRoom() : nullptr;
  if (room && hero) PathFinding::FindPath(room->position(), hero->position(), DungeonPlayer::AcceptableSpaceAnyRoom, path);
  // No way to the hero: the event lasts only the few steps of the draw.
  const int n = static_cast<int>(path.size());
  // The path's length plus a fifth of it, rounded down, plus 3, 4 or 5. A path of 12 entries gives
  // 12 + 2 + 3 to 5, so 17 to 19; one of 4 entries gets nothing from the fifth and ends at 7 to 9.
  turnsToExpire = n + n / 5 + engine::Random::Range(3, 6);
  UpdateText();
}

// Writes the current count and enlarges the text; Update then shrinks it back over the next
// frames. The scale is set outright, so repeated changes do not add up.
void DungeonEvent::UpdateText() {
  if (!text) return;
  if (engine::TextLabel* label = text->label()) {
    label->SetText(std::to_string(turnsToExpire));
    const LangaugeManager* language = LangaugeManager::main;
    if (language && language->knapwrightFont) label->font = language->knapwrightFont;
  }
  text->transform().SetLocalScale({kTextPopScale, kTextPopScale, kTextPopScale});
}

void DungeonEvent::Update() {
  // The parent's sprite may be absent when the event starts. Each frame looks again, and the frame
  // that finds it does nothing more, so colour and text follow from the next one.
  if (!parentRoomSR) {
    parentRoomSR = ParentSprite(transform());
    return;
  }
  // Copied every frame, so the event takes on whatever tint its room's sprite has at the moment.
  if (spriteRenderer) spriteRenderer->color = parentRoomSR->color;
  if (text && text->gameObject().activeSelf()) {
    engine::Transform& t = text->transform();
    t.SetLocalScale(engine::Vector3::MoveTowards(t.localScale(), {1, 1, 1}, kTextShrinkRate * engine::Time::deltaTime()));
  }
}

// ---- a cave-in's marker particles ----

void DungeonEvent::BuildParticles() {
  // Can be called repeatedly: the markers of the previous call are destroyed first, so a cave-in
  // does not collect several. Finished cave-ins lose theirs and get no new one, but still receive
  // the collapse particles.
  if (dungeonEventType != Type::CaveIn) return;
  for (const engine::Ref<engine::GameObject>& particle : particles) {
    if (particle) engine::Destroy(particle.get());
  }
  particles.clear();
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  if (!run) return;
  if (run->caveInParticles && !IsFinished()) {
    engine::GameObject* marker = engine::Instantiate(*run->caveInParticles, transform().position(), 0, &transform());
    particles.emplace_back(marker);
    marker->SetActive(true);
  }
  destroyParticles = run->caveInCollapseParticles;
}

// Takes every particle system below each event, inactive ones included, and not just those listed
// in `particles`. The references are gathered before anything is destroyed, so the search result
// is not walked while its objects disappear. BuildParticlesInDungeonEvents is the counterpart that
// puts the cave-in markers back.
void DungeonEvent::RemoveAllParticlesInDungeonEvents() {
  for (DungeonEvent* event : FindAllDungeonEvents()) {
    std::vector<engine::Ref<engine::GameObject>> doomed;
    for (engine::ParticleSystem* particle : event->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
      doomed.emplace_back(&particle->gameObject());
    }
    // At once, so that the save that follows finds none; a nested one goes with its parent.
    for (const engine::Ref<engine::GameObject>& particle : doomed) {
      if (particle) engine::DestroyImmediate(particle.get());
    }
  }
}

void DungeonEvent::BuildParticlesInDungeonEvents() {
  for (DungeonEvent* event : FindAllDungeonEvents()) event->BuildParticles();
}
