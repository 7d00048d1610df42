// LevelUpManager: availability, the reward sequence and its end.
#include "backpack/level_up_manager.h"

#include <string>

#include "backpack/grid_block.h"
#include "backpack/grid_extension.h"
#include "backpack/grid_square.h"
#include "backpack/item_border_background.h"
#include "backpack/item_movement_manager.h"
#include "backpack/pocket_manager.h"
#include "combat/pet_selection.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "frontend/tutorial_manager.h"
#include "heroes/ve8_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using RewardType = Character::LevelUp::Reward::RewardType;

/// The pulse of selected extensions runs over two seconds.
constexpr float kPulseLength = 2;

engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Play(const engine::Ref<engine::GameObject>& object, std::string_view state) {
  if (engine::Animator* animator = AnimatorOf(object)) animator->Play(state);
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains the pattern cannot
  // loop forever. Replacing "/x" with "3" turns "/x of /x" into "3 of 3" in two passes. The
  // pattern must not be empty.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

// ---- life cycle ----

void LevelUpManager::Awake() {
  // The first manager stays in charge and a later one destroys its own object without touching
  // `main`. The test in OnDestroy matters for the same reason: the duplicate's end must not clear
  // the pointer to the first.
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

void LevelUpManager::Start() {
  time = 0;
  gameManager = GameManager::main;
  player = Player::main;
}

void LevelUpManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void LevelUpManager::Update() {
  if (levelUpPopUpButton) {
    const bool shown = CanLevelUp() && gameManager && gameManager->InEmptyRoom(false);
    // SetActive is called only when the state differs, although availability is worked out again
    // on each frame.
    if (levelUpPopUpButton->gameObject().activeSelf() != shown) levelUpPopUpButton->gameObject().SetActive(shown);
  }
  if (levelingUp) {
    time += engine::Time::deltaTime();
    // The timer restarts from zero and drops the excess: 1.99 plus a frame of 0.02 gives 0, not
    // 0.01.
    if (time > kPulseLength) time = 0;
  }
}

// ---- availability ----

bool LevelUpManager::HeroIs(Character::CharacterName name) const { return player && player->characterName == name; }

// Looks up rewards by the level the player has now. LevelUpButton raises the level before the
// sequence starts, so these are the rewards of the level just reached. Null covers a missing
// player or character and a level outside the table.
const std::vector<Character::LevelUp::Reward>* LevelUpManager::CurrentRewards() const {
  if (!player || !player->chosenCharacter) return nullptr;
  const auto& levels = player->chosenCharacter->levelUps;
  if (player->level < 0 || player->level >= int(levels.size())) return nullptr;
  return &levels[size_t(player->level)].rewards;
}

// Offers a level-up for enough experience or for spaces left over from an earlier one. At level 2
// the experience is compared with entry 3, and past the last entry only saved spaces can still
// count.
bool LevelUpManager::CanLevelUp() const {
  bool nextLevelReached = false;
  if (player && player->chosenCharacter) {
    const auto& levels = player->chosenCharacter->levelUps;
    const int next = player->level + 1;
    nextLevelReached = next >= 0 && next < int(levels.size()) && player->experience >= levels[size_t(next)].xpRequired;
  }
  // The pet hero's bag stops growing at 34 squares.
  const bool bagFull = HeroIs(Character::CharacterName::Zuvizuvu) && GridSquare::allGrids.size() > 34;
  return (nextLevelReached || spacesSaved >= 1) && !levelingUp && !bagFull;
}

void LevelUpManager::LevelUpButton() {
  if (levelingUp || (gameManager && gameManager->viewingTop == GameManager::ViewingTop::map)) return;
  if (SoundManager::main) {
    SoundManager::main->MuteAllSongs();
    SoundManager::main->PlaySongSudden("knw_game_level_up_loop", 0, 0, true);
  }
  // Set here, before the coroutine starts, so a second press during the half-second wait is
  // refused. The level must rise before LevelUp runs, because CurrentRewards reads it.
  levelingUp = true;
  if (player) player->IncrementLevel();
  StartCoroutine(LevelUpOutside());
}

engine::Coroutine LevelUpManager::LevelUpOutside() {
  if (gameManager) gameManager->ShowInventory();
  co_await engine::WaitForSeconds(0.5f);
  co_await LevelUp(0);
  // LevelUp(0) can return while the player is still choosing spaces, and later rewards run as
  // coroutines of their own. The flag, cleared by EndLevelUp after the last reward, is what marks
  // the end of the whole sequence.
  co_await engine::WaitWhile([this] { return levelingUp; });
  if (gameManager) gameManager->ClearLevelUp();
}

// ---- one reward ----

engine::Coroutine LevelUpManager::LevelUp(int num) {
  PlayParticles();
  rewardNumber = num;
  if (HeroIs(Character::CharacterName::Vaduzur) && TutorialManager::main) {
    TutorialManager::main->ConsiderTutorial("vaduzurTutorial");
  }

  if (player && player->chosenCharacter) {
    maxSizeX = engine::Numbers::RoundToInt(player->chosenCharacter->endingBagSize.x);
    maxSizeY = engine::Numbers::RoundToInt(player->chosenCharacter->endingBagSize.y);
  }
  if (const auto* width = RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::limitBackpackWidth)) {
    // A width limit on the run replaces the hero's own maximum for x and leaves y alone. A value
    // of 7 gives 2, and 9 gives 3.
    maxSizeX = (width->value - 3) / 2;
  }

  Show(levelUpText, true);
  if (engine::Animator* title = AnimatorOf(levelUpText)) title->SetBool("ToggleOff", false);
  levelingUp = true;
  if (gameManager) gameManager->inventoryPhase = GameManager::InventoryPhase::locked;

  co_await engine::WaitForFixedUpdate();

  // Read after the wait, so the level and the reward table are those that hold now.
  const auto* rewards = CurrentRewards();
  if (!rewards || rewardNumber < 0 || rewardNumber >= int(rewards->size())) {
    engine::Debug::LogWarning("Level-up: the hero's level " + std::to_string(player ? player->level : -1) +
                              " has no reward " + std::to_string(rewardNumber));
    co_return;
  }
  // Copied out of the table before the switch, so nothing after a later wait depends on the
  // `rewards` pointer.
  const RewardType reward = (*rewards)[size_t(rewardNumber)].rewardType;
  switch (reward) {
    case RewardType::NewSpace:
    case RewardType::SpaceBlock: {
      const bool spaces = reward == RewardType::NewSpace;
      HideAnnouncements();
      Show(button, true);
      if (spaces) {
        SetupSpaces();
      } else {
        SetupBlocks();
      }
      // The prompt counts down from this number, so it has to be set before ShowPlacementPrompt
      // writes the text.
      numberToUnlock = spacesSaved;
      SetInventorySortingOrder(1);
      ShowPlacementPrompt(spaces ? 95.0f : 430.0f, spaces);
      break;
    }
    case RewardType::Component:
      // Nothing is placed for this reward, so it ends at once. If the level has another reward,
      // EndLevelUp has already started it when the lines below run.
      EndLevelUp();
      // Always five to choose from, whatever the reward's value says.
      if (VE8Manager::instance) VE8Manager::instance->SpawnComponenets(5);
      if (gameManager) {
        gameManager->StartSimpleLimitedItemGetPeriod(1);
        gameManager->ClearLevelUp();
      }
      break;
    case RewardType::Pets:
      // The sequence stops here until the pet selection finishes. Without a PetManager the reward
      // goes straight on to its end.
      if (PetManager::main) co_await PetManager::main->StartSelection();
      ResizeAllBackpacks();
      EndLevelUp();
      if (gameManager) {
        gameManager->StartSimpleLimitedItemGetPeriod(1);
        gameManager->ClearLevelUp();
        gameManager->SpawnGoldAndMana();
      }
      break;
  }
}

// Slides the bag to its place for choosing, keeping its depth, and dims the rest. BringTheBagHome
// undoes the slide after the last reward. The text is filled in before the prompt is shown, so it
// does not appear with an old number.
void LevelUpManager::ShowPlacementPrompt(float height, bool onRight) {
  if (gameManager && inventoryParent) {
    const engine::Vector3 rest = inventoryParent->position();
    gameManager->StartCoroutine(gameManager->MoveOverTime(inventoryParent, {0, 0.75f, rest.z}, 0.3f));
  }
  Show(fadeOutUnnecessary, true);
  Play(fadeOutUnnecessary, "fadeInPartial");
  SetPromptText();
  if (gameManager) gameManager->StartCoroutine(gameManager->ShowPromptText({}, height, onRight));
}

// Takes a signed change: Select passes -1 because a chosen space uses one up, and Deselect passes
// 1 to give it back.
void LevelUpManager::ChangeSpaces(int num) {
  numberToUnlock += num;
  SetPromptText();
}

void LevelUpManager::SetPromptText() const {
  if (!gameManager) return;
  // Without a language manager the key itself serves as the text. It has no "/x", so no number
  // appears in that case.
  std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm42") : std::string("gm42");
  ReplaceAll(text, "/x", std::to_string(numberToUnlock));
  if (gameManager->promptText) gameManager->promptText->SetText(text);
}

void LevelUpManager::Select() {
  // The count changes first, so SetupSpaces already works with the new number of free choices.
  ChangeSpaces(-1);
  SetupSpaces();
}

void LevelUpManager::Deselect() {
  ChangeSpaces(1);
  SetupSpaces();
}

void LevelUpManager::OpenOrCloseTextRotate(bool isOpen) { Show(txtRotate, isOpen); }

void LevelUpManager::PlayParticles() {
  if (particles) particles->Play();
}

void LevelUpManager::HideAnnouncements() {
  for (const auto& announcement : stuffToHideDuringLevelUp) Show(announcement, false);
}

// Gives each renderer below the bag the same order, inactive ones included. Placement uses 1 and
// the end of the level-up returns to 0, so an individual order set before is not restored.
void LevelUpManager::SetInventorySortingOrder(int order) const {
  if (!inventoryParent) return;
  for (engine::SpriteRenderer* renderer : inventoryParent->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->sortingOrder = order;
  }
}

// ---- the end of a reward ----

engine::Coroutine LevelUpManager::ReSizeAfterDelay() {
  // EndLevelUp starts this before it clears blocks and adds squares. The waits push the resizing
  // behind those changes, so that it works on the finished bag.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  ResizeAllBackpacks();
}

// Takes the list by value, because the coroutine outlives the local list in EndLevelUp. A square
// destroyed during the 0.3 s slide leaves an empty reference and is skipped.
engine::Coroutine LevelUpManager::BringTheBagHome(std::vector<engine::Ref<GridSquare>> newSquares) {
  if (gameManager && inventoryParent) {
    co_await gameManager->MoveOverTime(inventoryParent, gameManager->inventoryStartPosition, 0.3f);
  }
  // The new squares took their cells where the bag stood while the player chose them; the
  // bag's cells are those of its resting place.
  for (const engine::Ref<GridSquare>& square : newSquares) {
    if (square) square->AddToGrid();
  }
}

// Closes one reward, not necessarily the level-up. It clears what the reward left in the scene,
// then either starts the next reward or, after the last one, turns the selection into squares and
// releases the inventory view.
void LevelUpManager::EndLevelUp() {
  if (SoundManager::main && gameManager && gameManager->dungeonLevel) {
    const DungeonLevel& level = *gameManager->dungeonLevel;
    // The level's own song returns on ordinary floors, and on a boss floor as long as enemies
    // remain. Only a boss floor without enemies gets the other song.
    if (level.currentFloor != DungeonLevel::Floor::boss || gameManager->EnemiesInDungeon()) {
      SoundManager::main->PlayOrContinueSong(level.levelSong);
    } else {
      SoundManager::main->PlayOrContinueSong("knw_game_roaming_after_boss", 0);
    }
  }
  if (particles) particles->Stop();
  for (const auto& announcement : stuffToHideDuringLevelUp) Show(announcement, true);
  // The first announcement stays hidden after a level-up.
  if (!stuffToHideDuringLevelUp.empty()) Show(stuffToHideDuringLevelUp.front(), false);
  StartCoroutine(ReSizeAfterDelay());
  // Unused choices are carried over. With 2 left, spacesSaved becomes 2, and CanLevelUp offers the
  // button again without new experience.
  spacesSaved = numberToUnlock;

  // A placed block has handed its squares to the bag already: only unplaced blocks burst.
  const auto burst = [this](engine::Transform& piece) {
    auto* renderer = piece.gameObject().GetComponent<engine::SpriteRenderer>();
    if (renderer && gameManager) gameManager->AddParticles(piece.position() - engine::Vector3{0, 0, 1}, renderer, nullptr);
  };
  // Walks a copy of the list, so blocks that leave allGridBlocks as they are destroyed cannot
  // disturb the loop. The same holds for the children of gridParent and the extensions below.
  for (GridBlock* block : std::vector<GridBlock*>(GridBlock::allGridBlocks)) {
    if (block->isAnchored) chosenBlockPrefabs.clear();
    for (engine::Transform* child : block->transform().children()) burst(*child);
    engine::Destroy(&block->gameObject());
  }
  // Squares a placed block put where they may not stay.
  if (gridParent) {
    for (engine::Transform* child : std::vector<engine::Transform*>(gridParent->children())) {
      if (!child->gameObject().CompareTag("GridSquare")) continue;
      auto* renderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
      // The colour is the marker, compared exactly: only pure red squares are removed, and a
      // square without a renderer is left alone.
      if (!renderer || !(renderer->color == engine::Color::red())) continue;
      burst(*child);
      engine::Destroy(&child->gameObject());
    }
  }

  const auto* rewards = CurrentRewards();
  // With two rewards, number 0 satisfies 0 < 1 and starts number 1, which then fails 1 < 1 and
  // falls through to the final steps. The early return keeps levelingUp set, so the sequence still
  // counts as running.
  if (rewards && rewardNumber < int(rewards->size()) - 1) {
    StartCoroutine(LevelUp(rewardNumber + 1));
    return;
  }

  if (engine::Animator* title = AnimatorOf(levelUpText)) title->SetBool("ToggleOff", true);
  // Releases the WaitWhile in LevelUpOutside, which then calls ClearLevelUp.
  levelingUp = false;
  Play(button, "Out");
  if (gameManager) gameManager->StartCoroutine(gameManager->HidePromptText({}, -105));

  // Selected candidates become squares of the bag.
  std::vector<engine::Ref<GridSquare>> newSquares;
  for (GridExtension* extension : std::vector<GridExtension*>(GridExtension::gridExtensions)) {
    if (extension->selected && gridSquarePrefab && gridParent) {
      engine::GameObject* square = engine::Instantiate(*gridSquarePrefab, extension->transform().position(), 0, gridParent.get());
      // The square was created at the candidate's world position under gridParent, so its local
      // position is read only now, in the units of the bag's grid.
      const engine::Vector3 local = square->transform().localPosition();
      // Rounds to whole cells and puts the square at depth 0. Halves go to the even neighbour: 2.5
      // becomes 2, 3.5 becomes 4, and a slight drift such as 1.98 becomes 2.
      square->transform().SetLocalPosition(
          {engine::Numbers::RoundHalfEven(local.x), engine::Numbers::RoundHalfEven(local.y), 0});
      if (auto* grid = square->GetComponent<GridSquare>()) {
        grid->isRunic = false;
        grid->SetColor();
        newSquares.emplace_back(grid);
      }
    }
    // Candidates go whether selected or not; the selected ones have been replaced by real squares
    // just above.
    engine::Destroy(&extension->gameObject());
  }

  Play(fadeOutUnnecessary, "fadeOutPartial");
  SetInventorySortingOrder(0);
  ItemBorderBackground::SetAllColors();
  // Runs on the GameManager, like the slide it waits for. The list is moved into the coroutine and
  // must not be used here afterwards.
  if (gameManager) gameManager->StartCoroutine(BringTheBagHome(std::move(newSquares)));
  ItemMovementManager::CheckForMovementPublic();
  if (HeroIs(Character::CharacterName::Vaduzur) && PocketManager::main) PocketManager::main->DeterminePockets();
}
