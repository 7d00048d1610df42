// DungeonRoom: the player's move request, the two-press click with its path preview, the pad
// confirm, and the room card with the text of the room's event.
#include <algorithm>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "core/pop_up_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/line_renderer.h"
#include "presentation/event_locks_dungeon_movement.h"
#include "presentation/map_manager.h"
#include "run/game_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Type = DungeonEvent::DungeonEventType;

/// The preview line lies above the map.
constexpr float kPreviewZ = 2;

[[nodiscard]] std::string Text(const std::string& key) { return combat::GetTextByKey(key); }

[[nodiscard]] bool TutorialDone() {
  // Without a tutorial manager the tutorial counts as done.
  return !TutorialManager::main || TutorialManager::main->tutorialSequence == TutorialManager::TutorialSequence::trulyDone;
}

[[nodiscard]] bool IsLooseCurse(const Item2* item) {
  // An item without a movement part is never loose, so the caller may use `itemMovement`
  // unchecked.
  return item && item->itemMovement && !item->itemMovement->inGrid && !item->destroyed &&
         std::ranges::find(item->itemType, Item2::ItemType::Curse) != item->itemType.end();
}

/// Puts every curse lying outside the backpack back in the pool; how many there were.
int PutAwayLooseCurses() {
  int count = 0;
  // The index is advanced by hand because putting a curse away can shorten the list during the
  // loop. If the curse still holds its place afterwards, the index moves on, so the loop cannot
  // stick.
  for (size_t i = 0; i < Item2::allItems.size();) {
    Item2* item = Item2::allItems[i];
    if (!IsLooseCurse(item)) {
      ++i;
      continue;
    }
    item->itemMovement->PretendDestroyCurse();
    ++count;
    // The curse leaves the list, so the same index is read again.
    if (i < Item2::allItems.size() && Item2::allItems[i] == item) ++i;
  }
  return count;
}

}  // namespace

std::vector<std::string> DungeonRoom::CardTexts(const DungeonEvent& event) {
  // An override replaces the text of any event kind, but a key of a single character is ignored
  // like an empty one.
  if (event.mapTextOverrideKey.size() > 1) return {Text(event.mapTextOverrideKey)};
  switch (event.dungeonEventType) {
    case Type::Enemy:
    case Type::Vadivazi: {
      std::string text = Text("map1");
      for (const engine::Ref<engine::GameObject>& enemy : event.itemsToSpawn) {
        if (!enemy) continue;
        std::string enemyKey = Enemy::GetRealName(enemy->name);  // the enemy's base name is its key
        // The enemies share one string with the heading: two enemies give one text of three lines.
        text += "<br>  " + Text(enemyKey);
      }
      return {text};
    }
    case Type::Chest: return {Text("map3")};
    case Type::Store: return {Text("map5")};
    case Type::Chance:
    case Type::EventNoNPC: return {Text("map4")};
    case Type::Lock: return {Text("map6")};
    case Type::Exit: {
      std::string text = Text("map2");
      const GameManager* run = GameManager::main;
      // Without a running game the area is empty, and the marker is simply cut out of the text.
      const std::string area = run ? Text(run->GetNextLevelName(event.doorNumber)) : std::string();
      if (const size_t at = text.find("/x"); at != std::string::npos) text.replace(at, 2, area);
      return {text};
    }
    case Type::Healer: return {Text("map7")};
    case Type::SimpleClickItem: return {Text("map10")};
    case Type::CaveIn: return {Text("map11")};
    case Type::Burrow: return {Text("map12")};
    case Type::Parcel: return {Text("map13")};
    case Type::Elite:
    case Type::ExitAlternate:
    // The empty list makes `ShowCardRoom` leave the card without a description.
    case Type::Altar: return {};
  }
  return {};
}

void DungeonRoom::MoveToRoom() {
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  // These cases end the request silently, while the ones below shake the hero. A room that cannot
  // be seen is refused only once the tutorial is done.
  if ((run && run->viewingEvent) || (!canBeSeenOnMap && TutorialDone()) || (run && run->dead) ||
      SingleUI::IsViewingPopUp() || isLocked) {
    return;
  }
  DungeonPlayer* hero = DungeonPlayer::main;
  if (!hero) return;
  if (EventLocksDungeonMovement::IsLocked()) {
    hero->Shake();
    return;
  }
  // Refused here whether or not the hero is walking; `MoveTo` itself tests a blocked room only
  // during a walk.
  if (hero->InABlockedroom()) {
    hero->Shake();
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(Text("gm37b"));
    return;
  }
  consideringItemToLeaveBehind = nullptr;
  const MapManager* map = engine::FindObjectOfType<MapManager>();
  // In the create-room mode loose curses stay where they are and count as 0. Otherwise they are
  // put away before `MoveTo` searches the items outside the backpack for one that bars the move.
  const int curses = map && map->mapMode == MapManager::MapMode::createRoom ? 0 : PutAwayLooseCurses();
  if (GameManager::main) GameManager::main->ChangeCurse(curses);
  const Vector2 at = position();
  // The room passes itself as the destination, so `MoveTo` can ignore a request for the room the
  // hero is already set on.
  hero->MoveTo(at.x, at.y, this);
}

void DungeonRoom::ShowCardRoom() {
  const Vector2 at = position();
  // The event is looked up at the room's position instead of taken from the cached `dungeonEvent`.
  const DungeonEvent* event = DungeonPlayer::GetRelevantEvent(at.x, at.y);
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  // Leaving here creates no card, but the click that led here still counts.
  if (!event || (run && run->viewingEvent) || !canBeSeenOnMap || !cardPrefab) return;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("SecondaryCanvas");
  previewCard = engine::Instantiate(*cardPrefab, {0, 0, 0}, 0, canvas ? &canvas->transform() : nullptr);
  auto* card = previewCard->GetComponent<Card>();
  // `previewCard` is already set, so `RemoveCard` can destroy the object even when it has no
  // `Card` part.
  if (!card) return;
  card->isDungenoRoomOpen = true;
  const std::vector<std::string> texts = CardTexts(*event);
  if (!texts.empty()) card->GetDescriptionsSimple(texts, &gameObject());
}

void DungeonRoom::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) MoveToRoom();
}

void DungeonRoom::OnCursorEnd() {
  // This also resets the click count, so both clicks must come before the cursor leaves the room.
  RemoveCard();
  HidePathPreview();
}

void DungeonRoom::OnColliderClicked() {
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  // A click under an open menu is dropped before it is counted, so it cannot become the first of
  // the two.
  if ((Singleton::Instance && Singleton::Instance->showingOptions) || (run && (run->isItemStats || run->isItemAtlasOpen))) {
    return;
  }
  if (m_GetMouseDownNum != 0) {
    // The count returns to 0 before the request is made, so after a refusal the player again needs
    // two clicks.
    RemoveCard();
    MoveToRoom();
    HidePathPreview();
    return;
  }
  ShowCardRoom();
  // Counted even when no card or path could be shown, so a room without an event is still entered
  // on the second click.
  ++m_GetMouseDownNum;
  ShowPathPreview();
}

void DungeonRoom::ShowPathPreview() {
  const DungeonPlayer* hero = DungeonPlayer::main;
  const DungeonRoom* from = hero ? hero->FindClosestRoom() : nullptr;
  if (!from) return;
  std::vector<Vector2> path;
  const Vector2 to = position();
  // Success is judged by the points found, not by the return value.
  PathFinding::FindPath(from->position(), to, DungeonPlayer::AcceptableSpace, path);
  if (path.empty() || !pointLineRenderer) return;
  std::vector<Vector3> points;
  points.reserve(path.size() + 1);
  for (Vector2 point : path) points.push_back({point.x, point.y, kPreviewZ});
  // The destination is added after the path's own points so that the line reaches this room.
  points.push_back({to.x, to.y, kPreviewZ});
  pointLineRenderer->SetPositions(std::move(points));
  if (!targetImage) return;
  // Taken from the path without the added destination, so the arrow follows the final leg.
  const Vector2 last = path.back();
  float angle = 0;
  // Later tests override earlier ones, so a vertical difference wins over a horizontal one. From
  // (2, 3) to (2, 4) the angle is 90; equal points leave it at 0.
  if (to.x > last.x) angle = 0;
  if (to.x < last.x) angle = 180;
  if (to.y > last.y) angle = 90;
  if (to.y < last.y) angle = -90;
  // The arrow keeps its own z and takes only x and y from the room.
  targetImage->SetPosition({to.x, to.y, targetImage->position().z});
  targetImage->SetRotationZ(angle);
  targetImage->gameObject().SetActive(true);
}

void DungeonRoom::HidePathPreview() {
  // Dropping the points empties the line but keeps its object for the next preview; calling this
  // with nothing shown changes nothing visible.
  if (pointLineRenderer) pointLineRenderer->SetPositionCount(0);
  if (targetImage) targetImage->gameObject().SetActive(false);
}
