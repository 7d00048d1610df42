#pragma once
// Player: the hero in the scene "Game": its combatant status, the hero chosen for the run, the
// action points spent by item use, experience and level, and the floating texts of pick-ups.
// It also applies the chosen hero: figure, action points per turn, battle buttons, and for a new
// run the starting health, the starting bag and the starting objects.
#include <memory>
#include <string>
#include <vector>

#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class SpriteRenderer;
class TextLabel;
}
class DraggableCombat;
class GameManager;
class Status;

class Player : public engine::Cloneable<Player> {
 public:
  /// The live player, set when it wakes and cleared when it is destroyed.
  static Player* main;

  /// The floating text of experience and gold pick-ups.
  engine::Ref<engine::GameObject> experienceCounterPrefab;
  engine::Ref<Status> stats;
  /// Experience collected toward the next level.
  int experience = 0;
  /// The hero definition of this run: an entry of `characterProperties`.
  std::shared_ptr<Character> chosenCharacter;
  Character::CharacterName characterName = Character::CharacterName::Any;
  /// Every hero definition; read from content when the hero wakes without any.
  std::vector<std::shared_ptr<Character>> characterProperties;
  /// Starts at -1, so the first level-up reaches level 0.
  int level = -1;
  int APToAddNextTurn = 0;
  int APEndedTurnWith = 0;
  int AP = 3;
  int APperTurn = 3;
  float uncommonLuck = 0, rareLuck = 0, legendaryLuck = 0;
  float uncommonLuckFromItems = 0, rareLuckFromItems = 0, legendaryLuckFromItems = 0;
  /// The action-point number; its parent's parent is the whole display.
  engine::Ref<engine::TextLabel> apText;
  /// The experience line.
  engine::Ref<engine::TextLabel> experienceText;
  engine::Ref<engine::Animator> APAnimator;
  /// The free-form bag's cram button: one of the hero's battle buttons, shown for the hero
  /// whose bag it is.
  engine::Ref<engine::GameObject> cramButton;
  engine::Ref<GameManager> gameManager;
  /// The hero's figure.
  engine::Ref<engine::Animator> animator;
  /// The action-point display's offset from the figure.
  engine::Vector3 difference{-0.6f, 1.2f, 15};
  engine::Ref<engine::SpriteRenderer> itemToInteractWith;
  /// The hero's figure, which follows its place in the combat line.
  engine::Ref<engine::Transform> playerSpritePositionTransform;
  /// The hero's place holder in the combat line, made from `spacerPrefab` when the hero starts.
  engine::Ref<engine::GameObject> spacerPrefab;
  engine::Ref<engine::Transform> mySpacerLocation;
  /// The drag handle by which the player moves the hero along the line.
  engine::Ref<DraggableCombat> draggableCombat;
  /// The story introduction's figure without a backpack, and the standard one.
  std::string dadodSansBackpackAnimatorController;
  std::string standardDadodController;
  /// One backpack cell.
  engine::Ref<engine::GameObject> gridPrefab;

  ~Player() override;

  // ---- action points ----
  void ChangeAP(int amount);
  void SetAP(int amount);
  /// The action points of a new turn.
  void SetAPForNewTurn();
  /// At the start of each player turn.
  void NextTurn();
  void CombatStart();
  void CombatEnd() {}
  void ShowAP();
  void HideAP();

  // ---- experience and level ----
  void AddExperience(int value, engine::Vector3 position);
  /// Raises the level by one when the experience reaches the next requirement.
  void IncrementLevel();
  void LevelUp();

  void AddGold(int value, engine::Vector3 position);
  void Hurt();

  // ---- the chosen hero ----
  /// Takes the chosen hero's definition without changing anything visible.
  void ChooseCharacterSimpleStart();
  void ChoseCharacter();
  void NewRun();
  void SetCostumeToBackpack();
  /// Builds the starting backpack.
  void SetBagSize();
  void SpawnObjects();
  /// Lays out the objects the hero may take one of at the start.
  void SpawnStuffSuchAsPets();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  /// The hero stands leftmost in the combat line at the start.
  void CreateSpacer();
  void SpawnPickUpText(const std::string& text, engine::Vector3 position) const;
  void PulseEndTurnButton() const;
  void ShowAPNumber() const;
  void SetFigureController(const std::string& controller);
  void BuildFreeFormBag(engine::Transform& gridParent);
  void BuildRectangularBag(engine::Transform& gridParent);
};
