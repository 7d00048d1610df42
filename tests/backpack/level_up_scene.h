/*
 * Builds a complete small game world in a fixture's constructor, so that a test starts with a
 * wired level-up manager and an empty bag. Tests then shape the world through helpers that add
 * squares, change the hero or add run properties, and act either by calling the manager directly
 * or by moving a scripted pointer. Most state lives in engine objects reached through the
 * fixture's raw pointers, while some lists, such as the candidates and the blocks, are static
 * members of the game's classes. A change takes effect in components only as frames run, so
 * several helpers end by advancing the engine.
 */
#pragma once
// A headless level-up: a bag of squares on whole local coordinates around its parent at the
// origin, its frame, the hero, the run director, the cursor and a 64-pixels-per-unit camera at
// the origin (world (x, y) is screen pixel (640 + 64x, 360 + 64y)), and the level-up manager with
// its candidate, square and block templates. Blocks are dragged through scripted input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backpack/grid_block.h"
#include "backpack/grid_extension.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/grid/grid.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/save_manager.h"
#include "support/pointer_world.h"

namespace level_up_test {

using engine::Vector2;
using engine::Vector3;
using Hero = Character::CharacterName;
using RewardType = Character::LevelUp::Reward::RewardType;

// The members are protected and the setup sits in the constructor, so a derived suite gets the
// finished scene with no SetUp call of its own.
class LevelUpScene : public ::testing::Test {
 protected:
  LevelUpScene() {
    cursor = CreatePointerWorld();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    run = managers->AddComponent<GameManager>();
    managers->AddComponent<GameFlowManager>();
    sound = &SoundsHeard::On(presentation::InstallSoundManager());
    managers->AddComponent<SaveManager>();
    runTypes = managers->AddComponent<RunTypeManager>();
    engine::GameObject* corner = engine::GameObject::Create("UpperLeft");
    corner->transform().SetPosition({-9.75f, 5.7f, 0});
    run->upperLeft = &corner->transform();
    run->promptText = engine::GameObject::Create("PromptText")->AddComponent<engine::TextLabel>();

    hero = std::make_shared<Character>();
    hero->characterName = Hero::Dadod;
    hero->endingBagSize = {4, 2};
    // The index is the level: entry 0 costs nothing, and entry 1 needs 10 experience and grants 3
    // spaces. With the player at level 0, 9 experience is therefore too little for the next level
    // and 10 is enough.
    hero->levelUps = {Level(0, {}), Level(10, {{RewardType::NewSpace, 3}})};
    player = engine::GameObject::Create("Player")->AddComponent<Player>();

    engine::GameObject* layout = engine::GameObject::Create("Grid");
    // The layout is shifted half a unit down and left, while squares are placed on whole
    // coordinates around the bag's origin.
    layout->transform().SetPosition({-0.5f, -0.5f, 0});
    GridObject::grid = layout->AddComponent<engine::Grid>();
    inventory = engine::GameObject::Create("Inventory");
    bag = engine::GameObject::Create("Bag", &inventory->transform());
    bag->tag = "GridParent";
    MakeFrame();
    MakeTemplates();

    engine::GameObject* levelUpObject = engine::GameObject::Create("LevelUp");
    levelUp = levelUpObject->AddComponent<LevelUpManager>();
    levelUp->gridParent = &bag->transform();
    levelUp->inventoryParent = &inventory->transform();
    levelUp->gridExtensionPrefab = extensionTemplate;
    levelUp->gridSquarePrefab = squareTemplate;
    // The order matters to tests that pick templates by index: 0 is Pair, 1 is Single and 2 is
    // Tall. The names must differ, because saved offers are found again by name.
    levelUp->gridBlockPrefabs = {BlockTemplate("Pair", 2, 1), BlockTemplate("Single", 1, 1), BlockTemplate("Tall", 1, 3)};
    levelUp->button = engine::GameObject::Create("Confirm");
    levelUp->txtRotate = engine::GameObject::Create("RotateHint");
    levelUp->txtRotate->SetActive(false);
    levelUp->fadeOutUnnecessary = engine::GameObject::Create("Dim");
    levelUp->levelUpText = engine::GameObject::Create("Title");
    levelUp->stuffToHideDuringLevelUp = {engine::GameObject::Create("Banner")};
    // The manager's references are all set before this first frame, so its start-up code already
    // finds them.
    engine.RunFrames(1);
    // After the hero's own start, which takes the run's hero from the global state.
    player->chosenCharacter = hero;
    // The name is held by both the character and the player; keep the two equal, as SetHero does.
    player->characterName = hero->characterName;
    player->level = 0;
  }

  static Character::LevelUp Level(int xp, std::vector<Character::LevelUp::Reward> rewards) {
    Character::LevelUp level;
    level.xpRequired = xp;
    level.rewards = std::move(rewards);
    return level;
  }

  // Changes the name only. The bag size and level table set up in the constructor stay, so one
  // hero's rules can be tested against the same numbers as another's.
  void SetHero(Hero name) {
    hero->characterName = name;
    player->characterName = name;
  }

  /// One square of the bag at local (x, y).
  GridSquare* Square(int x, int y) {
    engine::GameObject* go = engine::Instantiate(*squareTemplate, &bag->transform());
    go->transform().SetLocalPosition({float(x), float(y), 0});
    return go->GetComponent<GridSquare>();
  }

  /// Squares on every whole (x, y) with |x| <= halfWidth, |y| <= halfHeight.
  void FillBag(int halfWidth, int halfHeight) {
    // Both bounds are inclusive, so the counts are odd: FillBag(2, 1) makes 5 columns by 3 rows,
    // 15 squares. Squares already in the bag are kept, and a repeated call would stack new ones on
    // them.
    for (int x = -halfWidth; x <= halfWidth; ++x) {
      for (int y = -halfHeight; y <= halfHeight; ++y) Square(x, y);
    }
    // One frame lets the new squares start before a test looks at the bag.
    engine.RunFrames(1);
  }

  // Appends without looking for an earlier property of the same type, so a test that tries several
  // values must clear runProperties between them.
  void SetProperty(RunType::RunProperty::Type type, int value) {
    auto property = std::make_shared<RunType::RunProperty>();
    property->type = type;
    property->value = value;
    runTypes->runProperties.push_back(property);
  }

  // Reads the static list and keeps the candidates whose own active flag is set; an inactive
  // parent does not exclude one.
  std::vector<GridExtension*> Candidates() const {
    std::vector<GridExtension*> out;
    for (GridExtension* e : GridExtension::gridExtensions) {
      if (e->gameObject().activeSelf()) out.push_back(e);
    }
    return out;
  }

  // Compares x and y in the parent's space and ignores z. The first active match wins, and null
  // means no active candidate lies there.
  GridExtension* CandidateAt(Vector2 local) const {
    for (GridExtension* e : Candidates()) {
      if (Vector2(e->transform().localPosition()) == local) return e;
    }
    return nullptr;
  }

  // Returned by value, so a caller can destroy blocks while looping over the result even though
  // the static list may change underneath.
  static std::vector<GridBlock*> Blocks() { return GridBlock::allGridBlocks; }

  int Played(const std::string& name) const {
    return sound->Effects(name);
  }

  // ---- the player's hand ----
  static Vector2 Screen(Vector2 world) { return {640 + world.x * 64, 360 + world.y * 64}; }
  // World (1, 2) becomes pixel (704, 488). The frame is needed for the game to see the button go
  // down before a later call moves or releases it.
  void Press(Vector2 world) {
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
  }
  // Does not press anything, so it drags only after Press. Five frames give whatever is held time
  // to follow the pointer.
  void Carry(Vector2 world) {
    input.MovePointer(Screen(world));
    engine.RunFrames(5);
  }
  // Releases at the pointer's last position, so the drop point is the one given to the latest
  // Press or Carry.
  void Release() {
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  void Click(Vector2 world) {
    Press(world);
    Release();
  }
  // Keeps press, movement and release in separate frames, so the game sees three distinct states
  // and not a single jump.
  void DragAndDrop(Vector2 from, Vector2 to) {
    Press(from);
    Carry(to);
    Release();
  }

  // Must stay the first member: it is then constructed before the input and the constructor body
  // that creates objects, and destroyed after every other member of the fixture.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  DigitalCursor* cursor = nullptr;
  GameManager* run = nullptr;
  SoundsHeard* sound = nullptr;
  RunTypeManager* runTypes = nullptr;
  std::shared_ptr<Character> hero;
  Player* player = nullptr;
  engine::GameObject* inventory = nullptr;
  engine::GameObject* bag = nullptr;
  ModularBackpack* frame = nullptr;
  engine::GameObject* squareTemplate = nullptr;
  engine::GameObject* extensionTemplate = nullptr;
  LevelUpManager* levelUp = nullptr;

 private:
  // The five frame pieces are children of the inventory, beside the bag and not inside it, so
  // clearing the bag's children leaves the frame whole.
  void MakeFrame() {
    frame = inventory->AddComponent<ModularBackpack>();
    frame->gridParent = &bag->transform();
    const auto piece = [this](const char* name) {
      return engine::GameObject::Create(name, &inventory->transform())->AddComponent<engine::SpriteRenderer>();
    };
    frame->topRenderer = piece("Top");
    frame->bottomRenderer = piece("Bottom");
    frame->leftRenderer = piece("Left");
    frame->rightRenderer = piece("Right");
    frame->backgroundRenderer = piece("Background");
  }

  /// A square of a block: the block keeps it where it is (no cell entry snaps it to the lattice).
  static void MakeSquareParts(engine::GameObject& go) {
    go.tag = "GridSquare";
    go.AddComponent<engine::SpriteRenderer>();
    go.AddComponent<engine::BoxCollider2D>();
    go.AddComponent<GridSquare>();
  }

  void MakeTemplates() {
    squareTemplate = engine::Templates::Create("TestSquare");
    MakeSquareParts(*squareTemplate);
    // Only the bag's square gets this component, which is the cell entry that block squares go
    // without. Moving it into MakeSquareParts would give it to them too.
    squareTemplate->AddComponent<GridObject>()->type = GridObject::Type::grid;
    extensionTemplate = engine::Templates::Create("TestExtension");
    extensionTemplate->AddComponent<engine::SpriteRenderer>();
    extensionTemplate->AddComponent<engine::BoxCollider2D>();
    extensionTemplate->AddComponent<GridExtension>();
  }

  /// A block of w by h squares centred on its origin; its own collider lies nearest the viewer,
  /// so a press on it reaches the block, not one of its squares.
  static engine::GameObject* BlockTemplate(const std::string& name, int w, int h) {
    engine::GameObject* root = engine::Templates::Create(name);
    // The collider covers the whole block, so Tall gets one of 1 by 3 and can be grabbed anywhere
    // on its face.
    root->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), float(h)});
    root->AddComponent<GridBlock>()->size = {float(w), float(h)};
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) {
        engine::GameObject* square = engine::GameObject::Create("square", &root->transform());
        MakeSquareParts(*square);
        // Subtracting half of the span centres the squares: a width of 2 gives x -0.5 and 0.5, and
        // a height of 3 gives y -1, 0 and 1. The z of 0.1 sets them behind the root's collider.
        square->transform().SetLocalPosition({x - (w - 1) / 2.0f, y - (h - 1) / 2.0f, 0.1f});
      }
    }
    return root;
  }
};

}  // namespace level_up_test
