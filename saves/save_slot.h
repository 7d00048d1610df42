#pragma once
// SaveSlot: one entry of the quick-run save list. It reads what identifies a run from its file
// (when it was saved, hero and run type, floor and level, iron man), shows it with the run's
// screenshot, continues the run when pressed, and deletes the run's files once confirmed.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/savestore/save_settings.h"
#include "platform/savestore/save_value.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

class SaveSlot : public engine::Cloneable<SaveSlot> {
 public:
  static constexpr const char* kDebuggingMode = "Debugging Mode";

  int saveNumber = 0;
  /// When the file was last written; the list is ordered by it, newest first.
  engine::SaveDateTime dateTime{};
  engine::Ref<engine::Image> image;
  engine::Ref<engine::TextLabel> dateTypeText;
  engine::Ref<engine::TextLabel> runTypeText;
  engine::Ref<engine::TextLabel> levelText;
  engine::Ref<engine::TextLabel> floorText;
  engine::Ref<engine::TextLabel> ironManText;
  /// The entry's damaged-save notice.
  engine::Ref<engine::GameObject> errorPopUp;
  /// Deletes the run once confirmed; the entry's own button continues it.
  engine::Ref<engine::Button> deleteButton;

  /// Fills the entry for quick-run save `num`. A file that cannot be read, or lacks the hero,
  /// run or floor keys, shows as damaged: the notice, and a button that cannot be pressed.
  void SetStuff(std::shared_ptr<engine::Sprite> sprite, int num);
  /// Continues this run; nothing while the title screen is frozen.
  void LoadThisGame();
  /// Asks for confirmation ("gm69", "gm70"), then deletes; nothing while a scene loads.
  void ConsiderDelete();
  void DeleteSave() { DeleteSaveFiles(); }
  /// Deletes the run's file and screenshot and the entry; the list selects the entry after it.
  void DeleteSaveFiles();

  [[nodiscard]] const engine::SaveSettings& settings() const { return _settings; }
  [[nodiscard]] bool IsDamaged() const noexcept { return damaged_; }

 protected:
  void Awake() override;

 private:
  void ShowDamaged();

  engine::SaveSettings _settings;
  bool damaged_ = false;
};
