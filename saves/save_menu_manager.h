#pragma once
// SaveMenuManager: the quick-run save list window. One entry per quick-run save file, newest
// first, a way to the cloud-save panel, and the window's closing.
#include <optional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

class SaveMenuManager : public engine::Cloneable<SaveMenuManager> {
 public:
  /// Authored; nothing reads it.
  static constexpr int maxSaves = 50;

  /// One entry of the list, carrying a save-slot component.
  engine::Ref<engine::GameObject> saveSlotPrefab;
  /// The list; its child 0 is not a save entry, entries start at child 1.
  engine::Ref<engine::Transform> saveSlotsParent;
  /// The window's box; the window ends once its object is no longer active.
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<engine::GameObject> noSavesText;
  engine::Ref<engine::TextLabel> saveCountText;
  engine::Ref<engine::GameObject> cloudPanel;
  /// The window's buttons: closing, and the cloud-save panel.
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> cloudButton;
  bool finished = false;
  /// The entry a gamepad selects next; set by a deleted entry.
  int nextSaveSlot = 0;

  /// The save number of a quick-run file name of this account ("knwRun" + id + "_" + digits +
  /// ".sav"); none for any other name.
  [[nodiscard]] static std::optional<int> SaveNumberOf(std::string_view fileName);

  /// A new entry for quick-run save `num`, placed before the first older one.
  void ShowSaveSlot(int num);
  /// Scrolls the list so that the entry gaining focus is in view.
  void SetSliderMenu(engine::Transform& entry);
  /// Closes the window, once.
  void EndEvent();
  /// Opens the cloud-save panel.
  void CloudLoad();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
