#pragma once
// ItemPouch: an item that holds other items on a small grid of its own. Closed, its contents grid
// hangs hidden under the pouch item and its members are hidden; open, the grid stands beside the
// backpack under the inventory and the members show on it. The pouch only records membership:
// the grid code places the items. A pet item is a pouch of treats, and every change of its
// members makes the pet recompute its effects.
//
// A pouch opened by hovering closes by itself shortly after the cursor has visited and left its
// window; one opened by a press stays open until toggled, dragged, the map shows or another
// pouch opens.
#include <vector>

#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
}
class Item2;
class ItemMovement;
class PetItem2;

class ItemPouch : public engine::Cloneable<ItemPouch> {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  /// Seconds the cursor must spend inside the window, and then outside it, before a pouch
  /// opened by hovering closes.
  static constexpr float kHoverSeconds = 0.2f;
  /// The length of the open animation's growth.
  static constexpr float kOpenSeconds = 0.1f;

  /// Every live pouch; entries may name destroyed objects, which every operation skips.
  static std::vector<ItemPouch*> itemPouches;

  engine::SpritePtr backgroundSprite;
  std::vector<engine::Ref<engine::GameObject>> pouchPrefabs;
  engine::Ref<engine::GameObject> pouchContents;
  bool open = false;
  engine::Ref<ItemMovement> itemMovement;
  engine::Vector3 lastOpeningPosition;
  Objects itemsInside;
  engine::SpritePtr openSprite;
  engine::SpritePtr closedSprite;
  /// Empty accepts any type.
  Item2Records::ItemTypes allowedTypes;
  engine::Ref<PetItem2> petItem;
  /// The cursor is inside the open window; the window writes it every frame.
  bool isHoveringOver = false;
  bool wasEverHoveredOver = false;
  bool wasToggledOpenWithPress = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  float timeOver = 0;
  float timeAway = 0;
  engine::Ref<engine::Transform> pouchPosition;
  engine::CoroutineHandle openingRoutine;
  bool hasOpened = false;
  engine::CoroutineHandle openCoroutine;
  engine::Ref<engine::GameObject> dungeonParent;

  ~ItemPouch() override;

  // ---- resolving places ----
  /// The transform exists and belongs to the scene (not a template).
  [[nodiscard]] static bool IsValidSceneTransform(const engine::Transform* target);
  /// The first transform with the tag among root and its descendants, inactive ones too.
  [[nodiscard]] static engine::Transform* FindTaggedTransformInHierarchy(engine::Transform* root, std::string_view tag);
  [[nodiscard]] static engine::Transform* GetInventoryTransform();
  [[nodiscard]] static engine::Transform* GetItemsParentTransform(engine::Transform* inventoryRoot);

  // ---- one pouch ----
  /// Closes an open pouch; opens a closed one unless `touch`.
  void Toggle(bool touch);
  /// A press opened (or toggled) the pouch: it stays open when the cursor leaves.
  void OpenedViaClick();
  void OpenPouch();
  void ClosePouch();
  engine::Coroutine OpenAfterDelay();
  engine::Coroutine OpenPouchAnimation();
  [[nodiscard]] bool IsHoveringOverThisPouch() const { return isHoveringOver; }
  [[nodiscard]] bool IsOpenAnimationRunning() const { return bool(openCoroutine); }
  void AddItem(engine::GameObject& item);
  /// Destroys a member the orderly way and drops it from the list.
  void DeleteItem(ItemMovement& x);
  void SetActiveAllPouchItems(bool active);
  void MoveAllItems(engine::Vector3 difference);
  /// Points the window and every square of the contents grid at this pouch.
  void ConfigurePouchContentsReferences();
  void SetAllSprites();
  void MarkAllItemsAsOwned();
  /// The live members that belong to the scene, each once, in list order.
  [[nodiscard]] std::vector<engine::GameObject*> GetValidSceneItemsInside() const;
  [[nodiscard]] bool OwnsGridTransform(const engine::Transform* gridTransform) const;
  [[nodiscard]] bool BelongsToThisPouch(const Item2* item) const;
  static void MarkItemsAsInPouch(const Objects& pouchItems);
  /// Rebuilds the member list from the scene's items that belong to this pouch.
  void RebuildItemsInsideList();
  void SyncItemsInsideList() { RebuildItemsInsideList(); }
  /// Back to closed and never hovered after a load, the contents grid hidden under the pouch.
  void RestoreAfterLoad();
  void SetAllItemsParent(engine::Transform* parent);
  static void ReplaceInList(const engine::GameObject* oldObj, engine::GameObject* newObj, Objects& objs);

  // ---- all pouches ----
  [[nodiscard]] static bool AnyPouchesHovered();
  /// Also drops destroyed pouches from the list.
  [[nodiscard]] static bool AnyPouchOpenAnimationsRunning();
  [[nodiscard]] static ItemPouch* GetOpenPouch();
  [[nodiscard]] static ItemPouch* FindPouchForItem(const engine::GameObject* item);
  [[nodiscard]] static std::vector<engine::GameObject*> FindItemsInPouches(const std::vector<engine::GameObject*>& items);
  /// Every member's item, pouch by pouch; an object two pouches list comes twice.
  [[nodiscard]] static std::vector<Item2*> GetAllItem2sFromPouches();
  static void RemoveItemFromPouches(const engine::GameObject* item, bool& wasIn);
  static void CloseAllPouches();
  static void AllPouchesMarkAllItemsAsOwned();
  /// Deletes the items offered but not taken from every pouch.
  static void DeleteAllitemsRoll(int& numRemoved);
  static void RemoveAll();
  static void SetActiveAllPouchesAllItems(bool active);

  // ---- the save and load hooks ----
  static void RestoreAllAfterLoad();
  /// Repairs every member list before a save, logging each repair.
  static void SyncAllItemsInsideList();
  static void SetAllItemsToPouchParent();
  static void SetAllItemsToItemsParent();

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The live members, in list order.
  [[nodiscard]] std::vector<engine::GameObject*> LiveMembers() const;
  [[nodiscard]] static std::vector<ItemPouch*> LivePouches();
  void ShowSprite(const engine::SpritePtr& sprite);
  void MakeContents(engine::Transform& inventoryRoot);
  void ForgetHover();
  bool contentsAwaitStart_ = false;
};
