#pragma once
// ItemSpawnMenu: the developer's window that lists every catalogue and mod item, filtered by a
// search text and a modpack selector, and creates any listed item with one click. The list is
// long, so only the entries inside a visible band are real buttons (ItemSpawnMenuButton). While
// one is open the run screen's keys stay silent (typing in its search box must not turn items
// or end the turn).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class Item2;
namespace engine {
class Animator;
class Dropdown;
class InputField;
}  // namespace engine

class ItemSpawnMenu : public engine::Cloneable<ItemSpawnMenu> {
 public:
  /// The selector's first two options; the loaded modpacks follow.
  static constexpr int kAllOption = 0;
  static constexpr int kBaseGameOption = 1;
  static constexpr int kFirstModpackOption = 2;
  /// The quick build stops after this many entries; the first `kRealButtons` are buttons at once.
  static constexpr size_t kQuickBuildEntries = 21;
  static constexpr size_t kRealButtons = 20;
  /// The full build follows the quick one after this long.
  static constexpr float kFullBuildDelay = 0.2f;

  /// The open menu, or none.
  static inline ItemSpawnMenu* main = nullptr;

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Dropdown> modpackSelector;
  /// The options last put into the selector.
  std::vector<std::string> tempOptions;
  engine::Ref<engine::Transform> itemButtonsParent;
  engine::Ref<engine::GameObject> itemButtonPlaceholder;
  /// The entries of the last search, in order.
  std::vector<engine::Ref<engine::GameObject>> buttons;
  engine::Ref<engine::Animator> eventBoxAnimator;
  bool finished = false;

  /// Rebuilds the list from the search text and the chosen modpacks; `limit` makes only the
  /// first entries.
  void TextInput(bool limit);
  /// A live copy of the item, laid out beside the backpack when a run is in progress.
  void SpawnItem(Item2* item, engine::Transform* button);
  /// Closes the menu once.
  void EndEvent();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] engine::Coroutine FullBuildLater();
  /// "All", "Base Game", then the loaded modpacks' names.
  [[nodiscard]] static std::vector<std::string> SelectorOptions();
  void RefreshSelector();
};
