#pragma once
// Character: a hero definition (health, action points, bag, level table, starting objects, battle
// buttons, figures), authored as one JSON file per hero under content/heroes/ and read at start.
//
// Authored references (item templates, figure controllers, map pictures) are kept by name and
// resolved by whoever uses them; the backpack's own pictures are looked up as the file is read.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backpack/modular_backpack.h"
#include "combat/action_button_manager.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

class Character {
 public:
  /// Stored by number in saves: never reorder.
  enum class CharacterName : int { Any = 0, Dadod = 1, Vaduzur = 2, Zodo = 3, VE8 = 4, Zuvizuvu = 5 };

  struct LevelUp {
    struct Reward {
      enum class RewardType : int { NewSpace = 0, Component = 1, SpaceBlock = 2, Pets = 3 };
      RewardType rewardType = RewardType::NewSpace;
      int rewardValue = 0;
    };
    /// Experience needed to reach this level from the one before.
    int xpRequired = 0;
    std::vector<Reward> rewards;
  };

  /// Picture names: the border tiles drawn around items, and the hero selector's portrait.
  std::vector<std::string> itemBorderBackgroundSprites;
  std::string portraitSprite;
  std::string characterNameKey;
  std::string characterDescriptionKey;
  CharacterName characterName = CharacterName::Any;
  int startingHealth = 40;
  int defaultEnergyPerTurn = 3;
  std::vector<std::string> startingObjects;
  std::vector<std::string> startingObjectsForLimitedItemGet;
  /// One per costume.
  std::vector<std::string> animatorControllers;
  /// Per costume, the figure's scale in the hero selector.
  std::vector<float> characterSelectorSizeRatio;
  std::vector<std::string> mapCharacterSprite;
  std::string mapSprite;
  std::string footstepSprite;
  /// Columns and rows of the starting bag.
  engine::Vector2 defaultBagSize{3, 3};
  /// The half-width and half-height, in cells, the bag may reach by level-ups.
  engine::Vector2 endingBagSize{4, 3};
  /// Entry i describes level i.
  std::vector<LevelUp> levelUps;
  std::vector<ActionButtonManager::Type> buttonTypes;
  /// Per costume number, the local height of objects that stand by the hero's costume; a
  /// costume past the end stands at 0.
  std::vector<float> yAdjustment;
  /// The look of a backpack square.
  engine::SpritePtr standardGridSprite;
  ModularBackpack::BackpackPieces backpackPieces;
  /// Local positions of the left, right and bottom frame decals; may be shorter or empty.
  std::vector<engine::Vector3> decalPositions;

  /// The folder the definitions ship in.
  [[nodiscard]] static std::filesystem::path DefinitionsFolder();
  /// Every definition of the folder, in file-name order. A malformed file is logged and skipped.
  [[nodiscard]] static std::vector<Character> LoadAll(const std::filesystem::path& folder = DefinitionsFolder());
};

/// The heroes' names as authored files write them (see heroes/authored_enum.h).
template <class Enum>
struct EnumNames;
template <>
struct EnumNames<Character::CharacterName> {
  static constexpr std::array<std::string_view, 6> names{"Any", "Dadod", "Vaduzur", "Zodo", "VE8", "Zuvizuvu"};
};
