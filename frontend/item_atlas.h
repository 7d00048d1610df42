#pragma once
// ItemAtlas: the encyclopedia window. Six views (items, enemies, help, lore, terms, research):
// a left-hand list sorted as the player's language sorts, the entries the player has found with
// a found/total counter, a search by localised name screened by the word filter, and a card
// page per entry. Its research lookup also serves item cards, the item menu and the town
// storage, through the catalogue's and the meta-progress store's reference to the template.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/command_button.h"
#include "heroes/character.h"
#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "town/overworld_building_interface.h"

namespace engine {
class Animator;
class InputField;
class TextLabel;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine
class ContextMenuManager;
class Item2;
class TutorialManager;

class ItemAtlas : public engine::Cloneable<ItemAtlas> {
 public:
  using Researches = std::vector<Overworld_BuildingInterface::Research*>;
  enum class ViewType : int { items, enemies, help, lore, terms, research };

  bool disableSearchOnController = true;
  ViewType viewType = ViewType::items;
  engine::Ref<engine::GameObject> loreButton, researchButton;
  /// An entry with a picture (items, enemies) and a text entry of the left-hand list.
  engine::Ref<engine::GameObject> itemButton, itemTypeButton;
  engine::Ref<engine::GameObject> additionalInfoPrefab;
  /// Holder of the picture entries; its grandparent is the entry panel.
  engine::Ref<engine::Transform> itemButtonParent;
  engine::Ref<engine::Transform> selectorButtonParent;
  /// Holder of the cards; its grandparent is the card panel.
  engine::Ref<engine::Transform> cardButtonParent;
  engine::Ref<engine::VerticalLayoutGroup> cardButtonVerticalLayoutGroup;
  /// Shown except while the item menu shows a detail card.
  engine::Ref<engine::GameObject> disableButton;
  engine::Ref<engine::GameObject> searchField;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::GameObject> enemyCardPrefab, loreCardPrefab;
  engine::Ref<engine::TextLabel> itemCountNumber;
  engine::Ref<engine::GameObject> backButton, restoringButton;
  bool finished = false;
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<ContextMenuManager> contextMenuManager;
  engine::Ref<TutorialManager> tutorialManager;
  int foundItems = 0, totalItems = 0;
  Character::CharacterName characterName = Character::CharacterName::Any;
  engine::Ref<engine::GameObject> characterSelectMenu;
  Item2Records::ItemType itemType = Item2Records::ItemType::undefined;
  std::string searchTerm;
  bool isEnemies = false;
  std::string currentRestorableItemName;
  /// The research windows of the town's buildings.
  std::vector<engine::Ref<engine::GameObject>> overworldResearchUI;
  /// Filled by `FindResearch`: the building windows of `overworldResearchUI`.
  std::vector<Overworld_BuildingInterface*> overworldResearch;
  std::map<std::string, bool> loreDic;
  /// A card page is open; the card sequence waits while it is set.
  bool isViewing = false;

  void SetupAtlasType(ViewType view);
  /// "items", "enemies", "help", "terms", "lore" or "research"; any other name is ignored.
  void SetupAtlasType(std::string_view name);
  void SelectCharacter(Character::CharacterName hero);
  void SelectCharacter(int hero) { SelectCharacter(static_cast<Character::CharacterName>(hero)); }
  /// Marks one button of the hero row as chosen.
  void ShowAsSelected(engine::GameObject& button);
  void FindItemsOfType(Item2Records::ItemType type);
  /// The search: the field's text, lower case, screened by the word filter.
  void OnInput();
  /// The card page of an item, enemy, lore entry or text; refused while the item menu shows a card.
  void LoadCardPublic(const std::string& name);
  /// The research rows of the research building of that object name.
  void LoadResearch(const std::string& buildingName);
  void BackButtonPressed();
  /// Puts the mysterious letter back into the town storage.
  void RestoringPressed();
  /// Closes the window once.
  void EndEvent();

  /// The open research that asks for the item: `specific` names this very item, `general`
  /// accepts it by type and rarity.
  void FindResearch(const Item2& itemToCheck, Researches& researchesSpecific, Researches& researchesGeneral);
  /// The researches still open in the discovered research buildings, loaded: available and not
  /// complete. Callers checking many items take this once and match each item against it.
  [[nodiscard]] Researches OpenResearches();
  /// Which of `open` ask for the item, as `FindResearch` sorts them.
  static void MatchResearch(const Item2& itemToCheck, const Researches& open, Researches& researchesSpecific,
                            Researches& researchesGeneral);

  /// The glossary text as the text card shows it: placeholders spelled out, white space collapsed.
  [[nodiscard]] static std::string GlossaryText(std::string text);
  /// The zone's language key: a blank before each capital, the ice zone as " Frozen Heart".
  [[nodiscard]] static std::string ZoneKey(std::string_view zoneName);

  static const CommandButton<ItemAtlas>::Commands& Commands();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Counts one catalogue template and, when found, makes its entry.
  void CreateButton(engine::GameObject& prefab, bool isEnemy = false);
  void ClearItemList();
  void ResetItemList();
  void ShowCounter();
  /// An empty search field showing its prompt.
  void ResetSearchField();
  void ListEnemies(bool resetField);
  void BuildSelectorList();
  /// A text entry of the left-hand list.
  void AddSelector(int kind, const std::string& key, const std::string& text,
                   Item2Records::ItemType type = Item2Records::ItemType::undefined);
  void SortSelectors();
  void SetFonts(engine::Transform* under) const;
  /// Shows or hides the panel a holder's grandparent is.
  static void ShowPanelOf(engine::Transform* holder, bool shown);
  static void DestroyChildren(engine::Transform* holder);
  /// Shows the card panel (hiding the entries) with no cards.
  void OpenCardPanel(bool withBack);
  /// A stuck text card of the lines.
  void AddTextCard(const std::vector<std::string>& lines);
  engine::Coroutine LoadCard(std::string name);
  [[nodiscard]] bool CanRestore(const std::string& name) const;
  void UpdateRestoringButton(const std::string& name);
};
