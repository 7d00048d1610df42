#pragma once
// DungeonRoom: one room of the floor map. It knows which sides open onto a neighbour and which
// are walled off, whether the player can see it, and it is what the player presses to send the
// hero there. Its object (or a child) carries the collider the cursor hits; the pad cursor steps
// from room to room. The static list `allRooms` holds every enabled room; the room at a point
// is served by a cell index (dungeon_room_index.h). Its files: dungeon_room.cpp (the record,
// the list and its look-ups, the fade-in) and dungeon_room_input.cpp (the move request, the
// two-press click with its path preview, the card).
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "dungeon/dungeon_room_index.h"
#include "platform/core/math.h"
#include "platform/physics/collider_pointer_input.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine
class DungeonEvent;
class GameManager;
class Item2;

class DungeonRoom : public engine::Cloneable<DungeonRoom, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// Every enabled room, in the order they were enabled.
  static inline std::vector<DungeonRoom*> allRooms;

  /// Walled off: the side never opens, whatever lies beyond.
  bool leftBlocked = false;
  bool rightBlocked = false;
  bool upBlocked = false;
  bool downBlocked = false;
  /// Open: a neighbour lies there and neither side of the passage is walled off.
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  /// The room card.
  engine::Ref<engine::GameObject> cardPrefab;
  /// The first event among the room's descendants, cached by `ChooseSprite`.
  engine::Ref<DungeonEvent> dungeonEvent;
  /// The room card on screen.
  engine::Ref<engine::GameObject> previewCard;
  float timeToDisplayCard = 0;
  /// A locked room ignores move requests.
  bool isLocked = false;
  /// Set by the hero's visibility pass.
  bool canBeSeenOnMap = false;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// Draws the path preview; found when the room starts unless authored.
  engine::Ref<engine::LineRenderer> pointLineRenderer;
  /// The arrow at the end of the preview path.
  engine::Ref<engine::Transform> targetImage;
  /// Clicks received since the card was last removed (0 or 1).
  int m_GetMouseDownNum = 0;
  engine::Ref<Item2> consideringItemToLeaveBehind;

  // ---- the list and its look-ups ----
  /// The rooms of `allRooms` whose object is active in the hierarchy, in list order.
  [[nodiscard]] static std::vector<DungeonRoom*> GetAllRooms();
  /// The rooms of `GetAllRooms()` that can be seen on the map.
  [[nodiscard]] static std::vector<DungeonRoom*> GetAllVisibleRooms();
  /// The first object at the point carrying a room, or none.
  [[nodiscard]] static DungeonRoom* GetRoom(float x, float y);
  /// The room of the first object that carries one, or none.
  [[nodiscard]] static DungeonRoom* GetDungeonRoom(const std::vector<engine::GameObject*>& objects);
  /// The room of every object that carries one, in order.
  [[nodiscard]] static std::vector<DungeonRoom*> GetAllDungeonRooms(const std::vector<engine::GameObject*>& objects);
  /// The first room of `allRooms` within 0.5 of the point, or none: what every map path asks
  /// at each step, served by the cell index.
  [[nodiscard]] static DungeonRoom* RoomAt(engine::Vector2 point);
  static void ChooseAllSprites();
  /// Re-chooses the sprites of the room at the point and its four neighbours.
  static void ChooseAllSpritesInArea(float x, float y);

  [[nodiscard]] engine::Vector2 position() const;
  /// The room selector's sprite, then the room's first event is cached.
  void ChooseSprite();
  /// The player asks the hero to go to this room.
  void MoveToRoom();
  /// Shows the room card with the text of its event.
  void ShowCardRoom();
  void RemoveCard();
  /// The card's lines for the room's event (empty for an event kind without a map text).
  [[nodiscard]] static std::vector<std::string> CardTexts(const DungeonEvent& event);

  /// A pad or keyboard confirm moves at once, without card or preview.
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnCursorEnd() override;
  /// The first click shows the card and the way; the second sends the hero.
  void OnColliderClicked() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  static inline DungeonRoomIndex cellIndex_;
  /// Changes whenever `allRooms` does.
  static inline uint64_t listVersion_ = 0;

  /// The path preview from the hero's room to this one.
  void ShowPathPreview();
  void HidePathPreview();
};
