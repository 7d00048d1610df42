// Overworld_Manager: the announcement windows of what the town has just gained.
#include "town/overworld_manager.h"

#include <algorithm>

#include "frontend/new_item_window.h"
#include "heroes/character.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"

namespace {

/// A copy of the window template under the object tagged "UI Canvas", filled by its
/// `NewItemWindow`; drawn over the earlier windows when `onTop`.
template <class Fill>
engine::GameObject* OpenUnlockWindow(const engine::Ref<engine::GameObject>& prefab, bool onTop, Fill fill) {
  // A missing template is logged and answered with null, so callers have to expect a null window.
  if (!prefab) {
    engine::Debug::LogError("The town has no unlock window template");
    return nullptr;
  }
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  // Without a canvas object the copy is made with no parent.
  engine::GameObject* window = engine::Instantiate(*prefab, canvas ? &canvas->transform() : nullptr);
  // Inactive children are searched too. The fill runs before this function returns, which is why
  // the callers' lambdas may capture their arguments by reference. A window without the component
  // is returned unfilled.
  if (auto* unlock = window->GetComponentInChildren<NewItemWindow>(true)) fill(*unlock);
  // Among siblings in a canvas the last one is drawn last, and so on top.
  if (onTop) window->transform().SetAsLastSibling();
  return window;
}

}  // namespace

engine::GameObject* Overworld_Manager::OpenNewItemsWindow(const std::vector<Item2*>& items) {
  engine::Debug::LogWarning("OpenNewItemsWindow");
  return OpenUnlockWindow(newItemWindowPrefab, true, [&](NewItemWindow& w) { w.SetItems(items); });
}

engine::GameObject* Overworld_Manager::OpenNewMissionWindow(const std::shared_ptr<Missions>& mission) {
  // The fill dereferences the mission, so a null one ends here, without a log entry and without a
  // window.
  if (!mission) return nullptr;
  return OpenUnlockWindow(newItemWindowPrefab, true, [&](NewItemWindow& w) { w.SetMission(*mission); });
}

engine::GameObject* Overworld_Manager::OpenNewLoreWindow(const std::string& lore) {
  return OpenUnlockWindow(newItemWindowPrefab, true, [&](NewItemWindow& w) { w.SetLore(lore); });
}

engine::GameObject* Overworld_Manager::OpenNewSimpleImageWindow(const engine::SpritePtr& sprite, const std::string& unlockName,
                                                               const std::string& cardName, const std::string& cardText) {
  // Passing false leaves the copy at the place among its siblings that instantiation gave it.
  return OpenUnlockWindow(newItemWindowPrefab, false,
                          [&](NewItemWindow& w) { w.SetSimpleImageCard(sprite, unlockName, cardName, cardText); });
}

engine::GameObject* Overworld_Manager::OpenNewConstructionWindow(Overworld_Structure& structure) {
  engine::Debug::LogWarning("OpenNewConstructionWindow");
  return OpenUnlockWindow(newItemWindowPrefab, true, [&](NewItemWindow& w) { w.SetBuilding(structure); });
}

engine::GameObject* Overworld_Manager::OpenNewConstructionWindow(SellingTile& tile) {
  engine::Debug::LogWarning("OpenNewConstructionWindow");
  return OpenUnlockWindow(newItemWindowPrefab, true, [&](NewItemWindow& w) { w.SetBuilding(tile); });
}

engine::GameObject* Overworld_Manager::OpenNewCharacterWindow(Character::CharacterName character) {
  // A hero is unlocked once a story: his definition is read from the shipped files then.
  const std::vector<Character> heroes = Character::LoadAll();
  // The list is searched by characterName, and the first match wins.
  const auto hero = std::ranges::find(heroes, character, &Character::characterName);
  if (hero == heroes.end()) {
    engine::Debug::LogError("No hero definition to announce");
    return nullptr;
  }
  // The hero found lives in the local list, so the reference given to SetCharacter is valid only
  // until this method returns and must not be kept.
  return OpenUnlockWindow(newItemWindowPrefab, true, [&](NewItemWindow& w) { w.SetCharacter(*hero); });
}

engine::GameObject* Overworld_Manager::OpenNewCostumeWindow(const std::shared_ptr<const engine::AnimatorController>& costume) {
  // This window has its own template, and a null costume is handed on to SetCostume as it is,
  // unlike a null mission.
  return OpenUnlockWindow(newCostumeWindowPrefab, true, [&](NewItemWindow& w) { w.SetCostume(costume); });
}
