#pragma once
// LoadStoryGame: one entry of the story-slot menu. It shows what its slot holds (hero and run,
// last save time, discoveries, missions, the heroes unlocked, the screenshot), starts or
// continues the story in the slot, and deletes the slot. Its static operations act on a story
// slot's files: the run file, the numbered meta-progress and town files and the screenshot.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/savestore/save_settings.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

class LoadStoryGame : public engine::Cloneable<LoadStoryGame> {
 public:
  // Authored on the entry.
  engine::Ref<engine::GameObject> newGame;
  /// The slot the entry starts, continues and deletes.
  int slotNumber = 0;
  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::GameObject> deleteButton;
  engine::Ref<engine::TextLabel> title;
  engine::Ref<engine::TextLabel> description;
  engine::Ref<engine::TextLabel> time;
  engine::Ref<engine::Image> storyModeSlotScreenshot;
  engine::Ref<engine::TextLabel> itemsUnlocked;
  engine::Ref<engine::TextLabel> missionsCompleted;
  engine::Ref<engine::Image> Dadod;
  engine::Ref<engine::Image> Zodo;
  engine::Ref<engine::Image> VE8;
  engine::Ref<engine::Image> Vaduzur;
  engine::Ref<engine::Image> Zuvizuvu;

  /// Shows the entry as an empty slot.
  void SetupAsNew();
  /// Starts or continues the story in `slotNumber`; nothing while a scene loads.
  void LoadStoryGameCommand();
  /// Starts or continues the story in `slot`: its interrupted run in "Game", else its town in
  /// "Overworld", else a new story's tutorial run as Dadod; nothing while a scene loads.
  static void StartStory(int slot);
  /// Starts or continues the story in `slot`, as a press on the entry would.
  void LoadStoryFromActivity(int slot) {
    slotNumber = slot;
    LoadStoryGameCommand();
  }
  /// Asks for confirmation ("gm69", "gm70"), then deletes the slot.
  void ConsiderDelete();
  void DeleteSave() { DeleteSaveFiles(); }
  void DeleteSaveFiles();

  // ---- a story slot's files ----
  /// Deletes every file of the slot: run file, screenshot, meta-progress and town files.
  static void DeleteStorySaveFile(int slotNumber);
  /// The slot has a story run file or a town file.
  [[nodiscard]] static bool SaveExists(int slotNumber);
  /// Deletes the slot's story run file when there is one.
  static void DeleteStoryRunSave(int slotNumber);
  /// Copy the current slot's unnumbered town and meta files to and from ".backup" copies.
  static void BackupStorySave();
  static void RestoreFromBackup();

  /// The prefix of the slot's numbered town files ("knwStoryModeOverworld" + id + "_" + slot).
  [[nodiscard]] static std::string TownPrefix(int slot);
  /// The prefix of the slot's numbered meta-progress files.
  [[nodiscard]] static std::string MetaPrefix(int slot);

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// Fills the entry from the slot's files; an empty slot shows as new.
  void Fill(int slot);
  void ShowUnlockedHeroes();

  /// Path of the slot's story run file; store defaults.
  engine::SaveSettings _settings;
};
