#pragma once
// Singleton: the global state that lives from scene to scene: the choices for the next run (hero,
// costume, run type, mission, story slot, save number, iron man), the option values, the
// developer switches, the last town save kept in memory, and an error waiting for the next scene.
// It also shows the error box and the network-error panel, and finds the lowest free save number.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

class Missions;
class RunType;

class Singleton : public engine::Cloneable<Singleton> {
 public:
  using CharacterName = Character::CharacterName;

  /// The live object, or none before the first one has woken.
  static inline Singleton* Instance = nullptr;

  engine::Ref<engine::GameObject> cardPrefabstandby;
  engine::Ref<engine::GameObject> netAbnormalPanel;
  engine::Ref<engine::GameObject> backupParticleSystem;
  bool isDebug = false;
  int rotateInt = 0;
  std::vector<engine::Ref<engine::GameObject>> otherPrefabObjectsToSpawn;
  bool reverseAandB = false;
  bool reverseXandY = false;
  int storyModeSlot = 0;
  std::shared_ptr<Missions> mission;
  bool storyMode = false;
  std::shared_ptr<Missions> tutorialMission;
  bool isTestingMode = false;
  std::string errorMessage;  // shown after the next scene load when not empty
  engine::Ref<engine::GameObject> messageBox;
  std::optional<std::vector<std::uint8_t>> townSaveBackup;
  bool completedTutorial = false;
  bool loadSave = false;
  bool doTutorial = false;
  /// The story run goes on to the town, not to the title.
  bool loadOverworld = false;
  int characterNumber = 0;
  CharacterName character = CharacterName::Dadod;
  int characterNumberBackup = -1;
  std::shared_ptr<RunType> runType;
  int costumeNumber = 0;
  float brightness = 0.5f;
  float itemAnimationSpeed = 0.1f;
  bool mapjoystickButton = true;
  bool modDebugging = false;
  bool showEmojis = true;
  bool allowHolidayEvents = false;
  bool showingOptions = false;
  bool playerAnimations = true;
  bool snapToGrid = true;
  bool autoCloseMap = false;
  bool ironMan = false;
  int fps = 0;
  int chosenControllerIcons = -1;
  int resolutionX = 1280;
  bool showOutlineOnCarvings = true;
  int saveNumber = 0;
  bool analyticsSent = false;
  /// The player's analytics consent (the consent screen's choice).
  bool analyticsActive = false;
  float cursorSpeed = 1.0f;
  bool clickOnceToPickupAndAgainToDrop = false;
  bool developmentMode = false;
  bool unlockAllAtlas = false;
  /// The options window is offered (the title's button and the pause menu's).
  bool allowOptions = true;
  /// The title shows the community's QR code.
  bool showQRCode = false;

  void SetCharacter(CharacterName name);
  void SetNumberFromCharacter(CharacterName name);
  void SetCharacterFromNumber();
  [[nodiscard]] bool IsStoryModeLevels() const;
  /// The lowest quick-run save number whose file does not exist yet; -1 when all are taken.
  [[nodiscard]] int GetLowestSave() const;
  void ShowErrorMessage(std::string_view message);
  void CreateNetAbnomalPanel(std::function<void()> retryAc, engine::Ref<engine::GameObject> destroyObj);
  [[nodiscard]] std::string GetPublicPicturesPath() const;
  void RefreshMediaStore(const std::string& filePath);
  void StartGameScene() { showingOptions = false; }
  void ChangedActiveScene(const engine::Scene& current, const engine::Scene& next);
  void ChangeScene();

  /// The quick-run save file of a number, as the run saves name it.
  [[nodiscard]] static std::string QuickRunSaveFileName(int number);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const engine::Scene& scene);

  int sceneLoadedListener_ = 0;
};
