#pragma once
// Card: the floating detail window of the game, the panel that shows an item's name, costs,
// shape and rule text while the player hovers or presses it, and the same panel filled for
// enemies, heroes, townspeople, buildings, missions, lore entries and plain texts.
//
// The window's own life (fade-in layout, following the cursor or sitting at a fixed side,
// staying on screen, pinning, removal) is in card_window.cpp; the item card's rows in
// card_descriptions.cpp and their rendering in card_property_texts.cpp; its header in
// card_header.cpp; the other card kinds in card_kinds.cpp, card_structure.cpp and
// card_enemy.cpp; the text builders each in their own card_*_text.cpp.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_descriptor_total.h"
#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite.h"
#include "town/overworld_structure.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

class Character;
class Enemy;
class EnemyActionPreview;
class Missions;
class Overworld_InventoryItemButton;
class Overworld_NPC;
class PetItem;
class PetItem2;
class SellingTile;

class Card : public engine::Cloneable<Card> {
 public:
  using DescriptorTotal = CardDescriptorTotal;
  using ItemStatusEffectCounter = CardItemStatusEffectCounter;
  using Rows = std::vector<DescriptorTotal>;

  /// Labels take the item card's left, vertically centred alignment.
  static constexpr int kTextAlignmentLeftMiddle = 4097;
  /// The size of the canvas cards are authored for, twice the screen's reference: a card at a
  /// fixed side, (±900, 720) from the canvas centre, hangs from its top edge a third in from
  /// either side. Cards held on a canvas of another size are scaled by the ratio.
  static constexpr engine::Vector2 kCanvasReference{2560, 1440};

  Card() = default;
  Card(const Card& other);
  ~Card() override;

  // ---- the window ----
  /// Set by a dungeon room's card: no side placement without a vertical offset.
  bool isDungenoRoomOpen = false;
  /// Horizontal anchored position of a card at a fixed side; 0 follows the cursor.
  int deltaX = 0;
  /// Vertical anchored position used with `deltaX`; 0 means 720.
  int deltaY = 0;
  /// Set by hover texts: keeps following the cursor while the item menu has a selection.
  bool isFollowMouse = false;
  /// Every live card, in order of creation.
  static std::vector<Card*> allCards;
  engine::Ref<engine::Image> characterIcon;
  /// Destroy the card when the described object is gone or inactive.
  bool deleteOnDeactivate = true;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> canvasRect;
  /// Pinned: no longer follows the cursor and takes pointer input.
  bool stuck = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// The object the card describes.
  engine::Ref<engine::GameObject> parent;
  /// Skip the fade-in layout when the card starts.
  bool ignoreLayOut = false;
  engine::Ref<engine::Camera> cam;
  /// The layout sequence is running.
  bool isBuilding = false;

  // ---- the rows ----
  engine::Ref<engine::Transform> cardPropertiesParent;
  engine::Ref<engine::Transform> cardSecondaryPropertiesParent;
  engine::Ref<engine::GameObject> cardPropertyPrefab;
  engine::SpritePtr cardTextBorderConstantSprite;

  // ---- the item header ----
  engine::SpritePtr automatedTransformSprite;
  engine::Ref<engine::Transform> itemShapeParent;
  engine::Ref<engine::TextLabel> forgeCount;
  engine::Ref<engine::GameObject> metaProgressImage1;
  engine::Ref<engine::GameObject> metaProgressImage2;
  engine::Ref<engine::GameObject> metaProgressImage3;
  engine::Ref<engine::GameObject> itemShapePrefab;
  engine::Ref<engine::GameObject> priceTag;
  engine::Ref<engine::TextLabel> priceTagText;
  engine::Ref<engine::TextLabel> displayName;
  engine::Ref<engine::GameObject> standardCostsParent;
  engine::Ref<engine::GameObject> apCostText;
  engine::Ref<engine::GameObject> manaText;
  engine::Ref<engine::GameObject> goldCostText;
  engine::Ref<engine::GameObject> sunshineChargesText;
  engine::Ref<engine::GameObject> moveableSymbol;
  engine::Ref<engine::GameObject> transformableSymbol;
  engine::Ref<engine::GameObject> alternateUseSymbol;
  engine::Ref<engine::GameObject> summonCostsParent;
  engine::Ref<engine::GameObject> apSummonCostText;
  engine::Ref<engine::GameObject> manaSummonText;
  engine::Ref<engine::GameObject> goldSummonCostText;
  engine::Ref<engine::TextLabel> itemType;
  engine::Ref<engine::TextLabel> itemRarity;

  // ---- the other card kinds ----
  engine::Ref<engine::GameObject> textPrefab;
  engine::Ref<engine::GameObject> itemsPrefab;
  engine::Ref<engine::GameObject> overworldItemButtonPrefab;
  engine::Ref<engine::Image> iconSprite;

  // ---- the window's operations ----
  /// Takes the card object away unless the card is pinned.
  void EndHover();
  /// Pins the card: it takes pointer input, and the keywords and symbols on it can be hovered.
  void MakeStuck();
  void IgnoreShop();
  void SetParent(engine::GameObject* o) { parent = o; }
  [[nodiscard]] engine::GameObject* GetParent() const { return parent.get(); }
  void SetCharacter(const engine::SpritePtr& sprite);
  /// Starts the layout sequence; a second call while it runs ends at once.
  void FindHeight();
  /// Clamps the card inside the canvas, and `topMargin` canvas units below its top edge.
  void KeepFullyOnScreen(float topMargin = 0);
  /// The side placement: a fixed anchored position when `deltaX` asks for one.
  void ResetImageRect(float offset);

  /// Destroys every card that is not pinned.
  static void RemoveAllCursorCards();
  /// A world point in the canvas's local coordinates.
  [[nodiscard]] static engine::Vector2 GetLocalPoint(engine::Vector3 point, const engine::Canvas& canvas);
  /// Places the rectangle at `localPoint` with a gap that depends on its pivot.
  static void SpaceRectTransform(engine::RectTransform& rect, const engine::Canvas* canvas, engine::Vector2 localPoint);
  static void SetPivots(engine::RectTransform& rect, engine::Vector2 localPoint);
  [[nodiscard]] std::array<engine::Vector3, 4> GetRectCorners(const engine::RectTransform& rect);

  // ---- the item card ----
  /// Fills the card with the item's header and rows, rendered; returns the rows.
  Rows GetDescriptions(Item2& item, engine::GameObject* p, bool headless);
  /// The item card's texts, concatenated in child order.
  [[nodiscard]] std::string GetTextDescriptions(Item2& item, engine::GameObject& p);
  /// Replaces the card's row objects by the given rows.
  void SetPropertyTexts(const Rows& descriptorTotals, int textAlignment);

  // ---- the text builders ----
  [[nodiscard]] std::string GetTriggerDescription(const Item2::Trigger& trigger, bool plural);
  [[nodiscard]] std::string GetModifierDescription(const Item2::Modifier& modifier, bool showOrigin);
  [[nodiscard]] std::string GetAddModifierDescription(const Item2::AddModifier& addModifier);
  [[nodiscard]] std::string GetEffectTotalDescription(const Item2::EffectTotal& effectTotal);
  [[nodiscard]] std::string GetItemStatusEffects(const ItemStatusEffectCounter& itemStatusEffectCounter);
  [[nodiscard]] std::string GetUseLimits(const Item2::LimitedUses& useLimit);
  [[nodiscard]] std::string GetMovementEffects(const Item2::MovementEffect& movementEffect);
  [[nodiscard]] std::string GetCreateEffects(const Item2::CreateEffect& createEffect);
  /// The breakdown of a total under its line, or "" when it is not shown.
  [[nodiscard]] std::string GetEffectPieces(const Item2::EffectTotal& effectTotal, bool showEffectPieces);
  /// The breakdown block of a total: one line per piece that adds something.
  [[nodiscard]] static std::string GetEffectPieceDescriptions(const Item2::EffectTotal& effectTotal);

  /// Whether the list is exactly the given set of areas (`undefined` = not given): it holds every
  /// given one and, with one or two given, no more entries than that.
  [[nodiscard]] static bool CheckAreas(const std::vector<Item2::Area>& areas, Item2::Area area,
                                       Item2::Area area2 = Item2::Area::undefined,
                                       Item2::Area area3 = Item2::Area::undefined);
  /// The same exact-set test for item types.
  [[nodiscard]] static bool CheckTypes(const Item2::ItemTypes& types, Item2::ItemType type,
                                       Item2::ItemType type2 = Item2::ItemType::undefined,
                                       Item2::ItemType type3 = Item2::ItemType::undefined);

  // ---- the other card kinds ----
  /// One flavour row per text, shown as given.
  void GetDescriptionsSimple(const std::vector<std::string>& descriptors, engine::GameObject* p);
  /// A large picture, a title ("" hides it) and plain rows; existing keys are localised in place.
  void GetDesciptionsSimpleImage(const engine::SpritePtr& sprite, const std::string& title,
                                 std::vector<std::string>& descriptors, engine::GameObject* p);
  void GetDescriptionsLore(const std::string& loreName, engine::GameObject* p);
  /// A mission: its title, hero, run properties and rewards. A mission whose `rewardsBackup`
  /// holds any keeps them as its rewards.
  void GetDescriptionMission(Missions& mission, engine::GameObject* p);
  void GetDescription(const Character& character);
  void GetDescription(SellingTile& sellingTile);
  void GetDescription(Overworld_NPC& npc);
  void GetDescription(Overworld_Structure& building);
  void GetResourceCosts(const std::vector<Overworld_ResourceManager::Resource>& resources);
  /// The attack an enemy is about to make.
  void GetDescriptions(EnemyActionPreview& enemyActionPreview, engine::GameObject& p);
  void GetDescriptions(Enemy& enemy, engine::GameObject& p);
  void GetDescriptions(PetItem& petItem, engine::GameObject& p);
  void GetDescriptions(PetItem2& petItem, engine::GameObject& p);
  /// The energy, mana and gold badges for a list of costs; a missing cost hides its badge.
  static void ShowCosts(Item2::CostList& costs, engine::GameObject* apCostText, engine::GameObject* manaText,
                        engine::GameObject* goldCostText);

  /// The heading key of a town structure's bonus; "" when no rule names it.
  [[nodiscard]] static std::string GetStructureModifierDescription(const Overworld_Structure::Modifier& modifier);
  /// Whether `types` holds `type1` and the other given types (`Undefined` = not given), and no more.
  [[nodiscard]] static bool CheckStructureTypes(const std::vector<Overworld_Structure::StructureType>& types,
                                                Overworld_Structure::StructureType type1,
                                                Overworld_Structure::StructureType type2,
                                                Overworld_Structure::StructureType type3);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Coroutine LayoutSequence();
  /// The frame step of a card: follow the cursor, or sit where the town or a pin puts it.
  void FollowCursor();

  // The item card's parts, in the order the card draws them.
  void DrawItemShape(engine::GameObject& p);
  void DrawHeader(Item2& item, engine::GameObject& p);
  void DrawCostBadges(Item2& item);
  void DrawSymbols(Item2& item, engine::GameObject& p);
  void DrawCarvingSummonCosts(Item2& item);
  void DrawPetSummonCosts(PetItem2& pet);
  void DrawTypeAndRarity(const Item2& item);
  void DrawPriceTag(Item2& item);
  void DrawForgeCount(Item2& item);
  void DrawResearchIcons(Item2& item);
  /// Summon badges emphasised (large, white) or the use badges, by `summonInFront`.
  void EmphasiseSummonCosts(bool summonInFront);
  /// The enemy and pet cards' effect rows: each line joins the row of its trigger.
  void AddCombatEffectRows(Rows& rows, const std::vector<std::shared_ptr<Item2::CombattEffect>>& effects,
                           bool removeToEnemy);
  /// The name label's size: 48, or smaller and tighter for 13 characters and more.
  void FitName(const std::string& name);
  /// The icon at its sprite's native size, scaled to 170 along its diagonal.
  void FitIcon(const engine::SpritePtr& sprite);
  /// Renders the rows and starts the layout sequence.
  void Render(const Rows& rows);
  // The mission card's own objects, made under the card from its templates.
  engine::TextLabel* AddMissionText(const std::string& text);
  engine::Transform* AddMissionItemRow();
  /// A reward or property entry in the row, not draggable.
  Overworld_InventoryItemButton* AddMissionEntry(engine::Transform* row);
};
