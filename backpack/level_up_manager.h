#pragma once
// LevelUpManager: the level-up. It decides when one may be offered, grants the new level's
// rewards one after another (loose spaces chosen around the bag, a block of spaces dragged onto
// it, components for the energy-circuit hero, a pet), grows the bag with the squares the player
// chose and fits the bag frame around whatever squares the bag holds.
//
// It owns the two counters of spaces: `numberToUnlock` (still to place in the reward on screen)
// and `spacesSaved` (granted and not placed yet, kept across level-ups and saves).
//
// Sources: level_up_manager.cpp (availability, the reward sequence and its end),
// _spaces (offering blocks and loose spaces), _frame (fitting the bag frame), _save (run save).
#include <string>
#include <vector>

#include "backpack/path_finding.h"
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
struct SaveSettings;
}  // namespace engine
class GameManager;
class GridSquare;
class ModularBackpack;
class Player;

class LevelUpManager : public engine::Cloneable<LevelUpManager> {
 public:
  static inline LevelUpManager* main = nullptr;

  engine::Ref<engine::ParticleSystem> particles;
  /// Announcements hidden while the player chooses; the first stays hidden afterwards.
  std::vector<engine::Ref<engine::GameObject>> stuffToHideDuringLevelUp;
  /// The dimming overlay, with an animator ("fadeInPartial", "fadeOutPartial").
  engine::Ref<engine::GameObject> fadeOutUnnecessary;
  /// The confirm control shown while spaces or blocks are placed; its animator plays "Out" at the end.
  engine::Ref<engine::GameObject> button;
  /// The title; its animator's bool "ToggleOff" hides it.
  engine::Ref<engine::GameObject> levelUpText;
  /// Root of the backpack view, slid up while the player chooses.
  engine::Ref<engine::Transform> inventoryParent;
  /// The bag's squares sit under it.
  engine::Ref<engine::Transform> gridParent;
  engine::Ref<engine::GameObject> gridExtensionPrefab;
  engine::Ref<engine::GameObject> gridSquarePrefab;
  /// Every block that can be offered; at least two.
  std::vector<engine::Ref<engine::GameObject>> gridBlockPrefabs;
  /// The two blocks offered at the last block reward, kept until one is placed.
  std::vector<engine::Ref<engine::GameObject>> chosenBlockPrefabs;
  engine::Ref<engine::Transform> cramButtons;
  engine::Ref<engine::SpriteRenderer> topBackpackSprite, rightBackpackSprite, leftBackpackSprite,
      bottomBackpackSprite, backgroundBackpackSprite;
  /// Seconds into the 2-second pulse of selected extensions while a level-up runs.
  float time = 0;
  /// Spaces the player may still add in the reward on screen.
  int numberToUnlock = 0;
  bool levelingUp = false;
  /// Shown while a level-up can be started.
  engine::Ref<engine::Transform> levelUpPopUpButton;
  /// Half-width and half-height, in cells, of the area where spaces are offered and the frame
  /// looks for squares.
  int maxSizeX = 4;
  int maxSizeY = 3;
  /// Spaces granted and not placed yet.
  int spacesSaved = 0;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Player> player;
  /// The rotate hint shown while a block is dragged.
  engine::Ref<engine::GameObject> txtRotate;
  /// The reward being granted, an index into the level's rewards.
  int rewardNumber = 0;

  // ---- availability and the level-up ----
  [[nodiscard]] bool CanLevelUp() const;
  /// The player's request to level up.
  void LevelUpButton();
  /// Grants reward `num` of the current level.
  engine::Coroutine LevelUp(int num);
  /// Finishes the current reward and starts the next one or closes the level-up.
  void EndLevelUp();
  void ChangeSpaces(int num);
  void Select();
  void Deselect();
  void OpenOrCloseTextRotate(bool isOpen);
  void PlayParticles();
  void HideAnnouncements();

  // ---- offering blocks and loose spaces ----
  void SetupBlocks();
  void SetupSpaces();
  /// The space search's test: a location next to a square or to a connected, selected extension.
  bool isValid(PathFinding::Location& location, bool isDest);

  // ---- the bag frame ----
  void ResizeAllBackpacks();
  void ResizeBackpack(ModularBackpack& modBack);
  [[nodiscard]] static std::vector<engine::Transform*> GetRowOfGrid(float y, bool acceptExtension,
                                                                    const engine::Transform& gridParent);
  [[nodiscard]] static std::vector<engine::Transform*> GetColumnOfGrid(float x, bool acceptExtension,
                                                                       const engine::Transform& gridParent);
  [[nodiscard]] static engine::Transform* GetLeftMostGrid(const std::vector<engine::Transform*>& gridSpaces);
  [[nodiscard]] static engine::Transform* GetRightMostGrid(const std::vector<engine::Transform*>& gridSpaces);
  [[nodiscard]] static engine::Transform* GetBottomMostGrid(const std::vector<engine::Transform*>& gridSpaces);
  [[nodiscard]] static engine::Transform* GetTopMostGrid(const std::vector<engine::Transform*>& gridSpaces);

  // ---- the run save ----
  /// Writes "levelUpSpacesSaved" and the offered blocks' names under "spaces" + index.
  void SaveState(const engine::SaveSettings& settings) const;
  /// Reads them back; names are matched against `gridBlockPrefabs`, reading stops at "empty".
  void LoadState(const engine::SaveSettings& settings);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine LevelUpOutside();
  engine::Coroutine ReSizeAfterDelay();
  /// Slides the bag back to its resting place; the squares chosen meanwhile then take the cells
  /// they stand on there.
  engine::Coroutine BringTheBagHome(std::vector<engine::Ref<GridSquare>> newSquares);
  /// The space and block rewards: the bag slides up and the prompt comes in.
  void ShowPlacementPrompt(float height, bool onRight);
  void SetPromptText() const;
  void SetInventorySortingOrder(int order) const;
  [[nodiscard]] bool HeroIs(Character::CharacterName name) const;
  /// The rewards of the hero's current level, or none when the hero or the level is missing.
  [[nodiscard]] const std::vector<Character::LevelUp::Reward>* CurrentRewards() const;
};
