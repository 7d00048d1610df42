// NewUnlockManager: one window per unlock, each on top of the last.
#include "frontend/new_unlock_manager.h"

#include "frontend/new_item_window.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas.h"

// The first manager to wake stays in main. A later one removes only its own component, not the
// object it sits on, and OnDestroy compares main with this so that its end does not clear the
// first one's entry.
void NewUnlockManager::Awake() {
  if (main && main != this) {
    engine::Destroy(this);
    return;
  }
  main = this;
}

// Returns null only when the template is not set. Otherwise the caller gets the new window,
// whether or not a canvas was found.
engine::GameObject* NewUnlockManager::OpenWindow(const engine::Ref<engine::GameObject>& prefab) {
  if (!prefab) {
    engine::Debug::LogError("No unlock window template");
    return nullptr;
  }
  engine::Transform* parent = nullptr;
  // The order of the tags is the order of preference: the loop stops at the first canvas found, so
  // "UI Canvas" counts only when nothing bears "SecondaryCanvas".
  for (const char* tag : {"SecondaryCanvas", "UI Canvas"}) {
    if (engine::GameObject* canvas = engine::GameObject::FindWithTag(tag)) {
      parent = &canvas->transform();
      break;
    }
  }
  if (!parent) {
    if (auto* any = engine::FindObjectOfType<engine::Canvas>()) parent = &any->transform();
  }
  engine::GameObject* window = engine::Instantiate(*prefab, parent);
  // Siblings in a canvas are drawn in order, so the last one covers the others. A second window
  // opened at once therefore hides the first until it goes.
  window->transform().SetAsLastSibling();
  return window;
}

namespace {
// Fills a window that OpenWindow has just made and hands it back, passing a null through. The
// setter runs before this returns, so the references caught by the lambdas below still hold. A
// window without a NewItemWindow is returned unfilled.
template <class Set>
engine::GameObject* Opened(engine::GameObject* window, Set set) {
  if (!window) return nullptr;
  if (auto* unlock = window->GetComponentInChildren<NewItemWindow>(true)) set(*unlock);
  return window;
}
}  // namespace

// An empty list still opens a window, since SetItems leaves early only after the copy has been
// made.
engine::GameObject* NewUnlockManager::OpenNewItemsWindow(const std::vector<Item2*>& items) {
  return Opened(OpenWindow(newItemWindowPrefab), [&](NewItemWindow& w) { w.SetItems(items); });
}

engine::GameObject* NewUnlockManager::OpenNewCharacterWindow(const Character& character) {
  return Opened(OpenWindow(newItemWindowPrefab), [&](NewItemWindow& w) { w.SetCharacter(character); });
}

// The argument's type picks the structure overload of SetBuilding, the one that passes the window
// on as the card's owner.
engine::GameObject* NewUnlockManager::OpenNewConstructionWindow(Overworld_Structure& structure) {
  return Opened(OpenWindow(newItemWindowPrefab), [&](NewItemWindow& w) { w.SetBuilding(structure); });
}

engine::GameObject* NewUnlockManager::OpenNewMissionWindow(Missions& mission) {
  return Opened(OpenWindow(newItemWindowPrefab), [&](NewItemWindow& w) { w.SetMission(mission); });
}

engine::GameObject* NewUnlockManager::OpenNewLoreWindow(const std::string& lore) {
  return Opened(OpenWindow(newItemWindowPrefab), [&](NewItemWindow& w) { w.SetLore(lore); });
}

// Costumes have a template of their own. If it is not set, this call logs an error and returns
// null while the other kinds still open.
engine::GameObject* NewUnlockManager::OpenNewCostumeWindow(const std::shared_ptr<const engine::AnimatorController>& controller) {
  return Opened(OpenWindow(newCostumeWindowPrefab), [&](NewItemWindow& w) { w.SetCostume(controller); });
}

engine::GameObject* NewUnlockManager::OpenNewSimpleImageWindow(const engine::SpritePtr& s, const std::string& unlockName,
                                                               const std::string& cardName, const std::string& text) {
  return Opened(OpenWindow(newItemWindowPrefab), [&](NewItemWindow& w) { w.SetSimpleImageCard(s, unlockName, cardName, text); });
}
