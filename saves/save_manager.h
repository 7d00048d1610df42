#pragma once
// SaveManager: the run save. It writes the run into one file (the map, the hero on the map, the
// backpack with its items, the stored curses and the run's statistics as whole object trees,
// beside some forty plain keys) with a screenshot beside it, and continues a run from it.
//
// A save builds the file whole in the store's memory and puts it on disk through the guarded
// flush (temporary file, backup, validation), so a failed save keeps the previous run. A load
// checks the file first and touches nothing of the scene when it does not read.
//
// Sources: save_manager.cpp (life, references, file names, deletion), _save (the save sequence
// and its keys), _load (the load sequence), _screenshots.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/render/texture.h"
#include "platform/savestore/save_settings.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine
class DungeonEvent;
class Follow;
class GameManager;
class LevelUpManager;
class Player;
class RunTypeManager;
class RunTypeSelector;

class SaveManager : public engine::Cloneable<SaveManager> {
 public:
  static SaveManager* main;

  /// The screenshot's size.
  static constexpr int kScreenshotWidth = 1280;
  static constexpr int kScreenshotHeight = 720;
  /// The text every save of the run director passes.
  static constexpr const char* kGameSaved = "Game Saved";
  /// Seconds after a save or load during which the run director refuses a manual save.
  static constexpr float kSaveCooldown = 3;

  // ---- authored ----
  /// Finds the run's mission again by name, by title and number, or by its properties.
  engine::Ref<RunTypeSelector> missionMaster;
  /// Replaces a loaded map that has no rooms.
  engine::Ref<engine::GameObject> dungeonRoomsPrefab;
  /// Copied as each item's cursor preview; none gives a bare sprite.
  engine::Ref<engine::GameObject> mousePreviewToCopy;
  /// The particles that mark curses, blessings and relics (and fragments) in the backpack.
  engine::Ref<engine::GameObject> relicParticles;
  engine::Ref<engine::GameObject> curseParticles;
  engine::Ref<engine::GameObject> blessingParticles;
  /// The animator controller every item plays its shake and modified animations with.
  engine::AnimatorControllerPtr itemController;
  /// Given to the map hero after a load.
  engine::AnimatorControllerPtr dungeonPlayerController;
  engine::Ref<engine::GameObject> footstepPrefab;

  // ---- the objects saved whole, found by their tags ----
  engine::Ref<engine::GameObject> dungeonRooms;
  engine::Ref<engine::GameObject> curseManager;
  engine::Ref<engine::GameObject> dungeonPlayer;
  engine::Ref<engine::GameObject> backpack;
  engine::Ref<engine::GameObject> playerStatTracker;
  /// The carving deck's object, when the scene has one; not saved.
  engine::Ref<engine::GameObject> vuziManager;

  engine::Ref<RunTypeManager> runTypeManager;
  engine::Ref<GameManager> gameManager;
  engine::Ref<LevelUpManager> levelUpManager;
  engine::Ref<Player> player;

  /// A save or load runs: item input, the map, the item menu and value changers wait meanwhile.
  bool isSavingOrLoading = false;
  /// A save waits for the backpack to settle; a second request is refused meanwhile.
  bool isPreparingSave = false;
  /// Objects are being rearranged for a save or load: the backpack view stays put meanwhile.
  bool isUnstableState = false;
  /// Counts down after a save or load.
  float saveTimer = 0;

  /// Re-attached to its target after a load.
  engine::Ref<Follow> gridFollowInv;
  /// Renders the slot's screenshot and the share picture.
  engine::Ref<engine::Camera> screenshotCamera;

  [[nodiscard]] static SaveManager* GetSaveManager() { return main; }

  /// The save sequence (the caller starts it). The event is not used; `text` goes to the log.
  engine::Coroutine Save(DungeonEvent* dungeonEvent, std::string text);
  /// Continues the run saved under that quick-run number (the story slot in story mode).
  engine::Coroutine Load(int num);
  /// Points the settings at the run file of that number (the story slot's in story mode).
  void UpdateSettingsPath(int num);
  /// Gives the run-type manager the mission or run type of that run file, and its properties.
  void LoadMission(int num);
  /// Fills the scene references that are missing.
  void MakeAssociations();
  /// An item is being dragged or is finishing a drag.
  [[nodiscard]] static bool IsAnyItemDragPendingForSave();
  /// The save sequence's writing step: builds the run file whole in the store's memory and
  /// flushes it once; false (the previous save kept, "gm18" shown) when it did not reach disk.
  [[nodiscard]] bool WriteRunFile();
  /// The run file the settings point at.
  [[nodiscard]] const engine::SaveSettings& Settings() const { return settings_; }

  // ---- files ----
  /// The quick run's save file of that number and its screenshot, when they exist.
  static void DeleteSave(int num);
  /// The unnumbered story files of the slot and its screenshot, when they exist.
  static void DeleteStoryModeSave(int num);
  [[nodiscard]] static std::string ScreenshotFileName(int num);
  [[nodiscard]] static std::string StoryScreenshotFileName(int slot);
  [[nodiscard]] static std::string StoryRunFileName(int slot);

  // ---- screenshots ----
  /// Renders the camera into a 1280 × 720 picture and writes it as PNG: the story slot's
  /// screenshot in story mode, else quick run `num`'s. A failure keeps the previous picture.
  static void SaveImage(engine::Camera& camera, int num);
  /// The same a frame later, with the scene's screenshot camera.
  engine::Coroutine SaveImage(int num);
  /// The share picture: rendered like a screenshot a frame later, handed over with its PNG bytes
  /// another frame later; nothing is written.
  void StartSaveShareImage(std::function<void(engine::TexturePtr, std::span<const std::uint8_t>)> succAc);
  /// A sprite of the picture without 100 pixels left and right and 50 top and bottom; none when
  /// the file (relative to the persistent data folder) is missing or not a picture.
  [[nodiscard]] static std::shared_ptr<engine::Sprite> LoadImage(const std::string& path);
  [[nodiscard]] static std::shared_ptr<engine::Sprite> LoadImage(int num);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The keys in table order.
  void WriteKeys(const engine::SaveSettings& file);
  /// The mission or the run type of the run, with its properties (none without either).
  void WriteRunMode(const engine::SaveSettings& file) const;
  /// Brings back the deck's extra interface that the save took down, when the hero is Zodo.
  void ShowDeckAgain();
  /// Whether the run file reads and holds its object trees; a load goes ahead only then.
  [[nodiscard]] bool RunFileReads() const;
  engine::Coroutine ShareImage(std::function<void(engine::TexturePtr, std::span<const std::uint8_t>)> succAc);

  engine::SaveSettings settings_;
  /// The save took the deck's extra interface down and has not put it back yet.
  bool deckHidden_ = false;
};
