#pragma once
// DebugItemManager: the item catalogue, a permanent part of every scene that looks items up
// (despite its name). It holds the templates of every standard item and enemy with their
// Item2s, and answers look-ups by item name, comparing names after Item2::GetDisplayName.
// Mod items are not in its lists; callers that want them join the mod loader's own.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "frontend/item_atlas.h"
#include "run/research_list.h"

class Item2;

class DebugItemManager : public engine::Cloneable<DebugItemManager> {
 public:
  /// The first catalogue that woke; a later one does not replace it.
  static DebugItemManager* main;

  // Developer actions: each runs once on the next frame after it is switched on.
  /// Reads the catalogue's templates into the lists (a scene may also call GetItems directly).
  bool getItems = false;
  bool performAction = false;
  bool exportItemJSON = false;

  /// Every standard item template, sorted by name.
  std::vector<engine::Ref<engine::GameObject>> items;
  /// The Item2 of every entry of `items`, prepared.
  std::vector<engine::Ref<Item2>> item2s;
  /// Every enemy template, sorted by name.
  std::vector<engine::Ref<engine::GameObject>> enemies;
  /// Answers research look-ups.
  engine::Ref<ItemAtlas> itemAtlas;
  /// The researches the unlock check reads.
  ResearchList researchList;

  /// The open research that asks for this very item (`researchesSpecific`) or accepts it by
  /// type and rarity (`researchesGeneral`), through the atlas.
  void FindResearch(const Item2& item, ItemAtlas::Researches& researchesSpecific,
                    ItemAtlas::Researches& researchesGeneral) const {
    researchesSpecific.clear();
    researchesGeneral.clear();
    if (itemAtlas) itemAtlas->FindResearch(item, researchesSpecific, researchesGeneral);
  }

  /// The first template whose name is the same item as `name`, or none.
  [[nodiscard]] engine::GameObject* GetItemByName(std::string_view name) const;
  /// The first catalogue item that is the same item as `name`, or none.
  [[nodiscard]] Item2* GetItem2ByName(std::string_view name) const;
  /// The items of the names found, in the names' order (repeats kept, unknown names skipped).
  [[nodiscard]] std::vector<Item2*> GetItem2sByNames(const std::vector<std::string>& names) const;
  /// The template a placed copy was made from, or none.
  [[nodiscard]] engine::GameObject* GetPrefabOfItem(const engine::GameObject* item) const;

  /// The getItems action: items and enemies read from the content, their Item2s prepared.
  void GetItems();
  /// Rebuilds `item2s` from `items`.
  void GetItem2s();
  /// The templates of one content folder ("Items" or "Enemies"), ordered by name. Each engine
  /// reads a folder once; later calls answer the same templates.
  [[nodiscard]] static std::vector<engine::GameObject*> LoadTo(std::string_view folder);
  /// Every enemy template starts with its authored health in its status.
  void SetEnemyStats();
  void PerformAction() {}
  /// A sequence that ends at once: item cards are not exported by this game.
  engine::Coroutine ExportItemCards();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
