// Character: reading the hero definitions from their JSON files.
#include "heroes/character.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_enum.h"
#include "heroes/authored_number.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/json/json_folder.h"

namespace {

using engine::OrderedJson;

// Turns each JSON hero definition into a Character value. LoadAll hands every parsed file to Read,
// which starts from the defaults in heroes/character.h and overwrites the fields whose keys are
// present, so an absent optional key keeps its default. Pictures of the backpack are looked up
// during the read, while other references stay as names. Fields that must be present are fetched
// with at(), which throws when the key is missing and so rejects the whole file.
constexpr std::array<std::string_view, 4> kRewardTypes{"NewSpace", "Component", "SpaceBlock", "Pets"};
constexpr std::array<std::string_view, 8> kButtonTypes{"Reorganize", "Scratch", "Test", "RunOnce",
                                                       "RunForever", "Whistle", "RecallPets", "RemoveCarvings"};

// The type of the field selects the ReadAuthored overload, so numbers, strings and lists share
// this one path. With startingHealth absent, the field keeps its 40.
template <class T>
void ReadField(const OrderedJson& json, const char* key, T& field) {
  if (json.contains(key)) ReadAuthored(json.at(key), field);
}

/// A 2D vector written as [x, y].
void ReadVector2(const OrderedJson& json, const char* key, engine::Vector2& field) {
  // Returning early keeps the caller's default, such as {3, 3} for defaultBagSize. A pair with one
  // element throws at at(1) and elements after the second are ignored.
  if (!json.contains(key)) return;
  const auto& pair = json.at(key);
  field = {ReadAuthored<float>(pair.at(0)), ReadAuthored<float>(pair.at(1))};
}

/// A picture named in the file, looked up now.
void ReadSprite(const OrderedJson& json, const char* key, engine::SpritePtr& sprite) {
  if (json.contains(key)) sprite = PixelArtSprites::Get(json.at(key).get<std::string>());
}

Character Read(const OrderedJson& json) {
  Character hero;
  ReadSprite(json, "standardGridSprite", hero.standardGridSprite);
  ReadField(json, "itemBorderBackgroundSprites", hero.itemBorderBackgroundSprites);
  ReadField(json, "portraitSprite", hero.portraitSprite);
  ReadField(json, "characterNameKey", hero.characterNameKey);
  ReadField(json, "characterDescriptionKey", hero.characterDescriptionKey);
  // Unlike its neighbours this key is mandatory: a definition without a name throws here instead
  // of passing as Any.
  hero.characterName = ReadEnum<Character::CharacterName>(json.at("characterName"));
  ReadField(json, "startingHealth", hero.startingHealth);
  ReadField(json, "defaultEnergyPerTurn", hero.defaultEnergyPerTurn);
  ReadField(json, "startingObjects", hero.startingObjects);
  ReadField(json, "startingObjectsForLimitedItemGet", hero.startingObjectsForLimitedItemGet);
  ReadField(json, "animatorControllers", hero.animatorControllers);
  ReadField(json, "characterSelectorSizeRatio", hero.characterSelectorSizeRatio);
  ReadField(json, "mapCharacterSprite", hero.mapCharacterSprite);
  ReadField(json, "mapSprite", hero.mapSprite);
  ReadField(json, "footstepSprite", hero.footstepSprite);
  ReadField(json, "yAdjustment", hero.yAdjustment);
  ReadVector2(json, "defaultBagSize", hero.defaultBagSize);
  ReadVector2(json, "endingBagSize", hero.endingBagSize);
  if (json.contains("backpackPieces")) {
    const auto& pieces = json.at("backpackPieces");
    auto& read = hero.backpackPieces;
    ReadSprite(pieces, "topBackpackSprite", read.topBackpackSprite);
    ReadSprite(pieces, "sideBackpackSprite", read.sideBackpackSprite);
    ReadSprite(pieces, "leftDecalSprite", read.leftDecalSprite);
    ReadSprite(pieces, "bottomBackpackSprite", read.bottomBackpackSprite);
    ReadSprite(pieces, "rightDecalSprite", read.rightDecalSprite);
    ReadSprite(pieces, "backgroundSprite", read.backgroundSprite);
    ReadSprite(pieces, "bottomDecalSprite", read.bottomDecalSprite);
  }
  // An absent list reads as an empty array, so the loop is simply skipped. Each position needs
  // three numbers.
  for (const auto& position : json.value("decalPositions", OrderedJson::array())) {
    hero.decalPositions.push_back(
        {ReadAuthored<float>(position.at(0)), ReadAuthored<float>(position.at(1)), ReadAuthored<float>(position.at(2))});
  }
  // File order is level order: the third entry becomes levelUps[2]. Reordering entries in a file
  // therefore changes which level they describe.
  for (const auto& entry : json.value("levelUps", OrderedJson::array())) {
    Character::LevelUp level;
    level.xpRequired = ReadAuthored<int>(entry.at("xpRequired"));
    for (const auto& reward : entry.value("rewards", OrderedJson::array())) {
      int rewardValue = 0;
      ReadField(reward, "rewardValue", rewardValue);
      // The names in kRewardTypes stand in the order of the RewardType numbers, "SpaceBlock" at
      // index 2 for SpaceBlock = 2. Keep both in step when adding one.
      level.rewards.push_back(
          {ReadEnum<Character::LevelUp::Reward::RewardType>(reward.at("rewardType"), kRewardTypes), rewardValue});
    }
    hero.levelUps.push_back(std::move(level));
  }
  for (const auto& type : json.value("buttonTypes", OrderedJson::array())) {
    hero.buttonTypes.push_back(ReadEnum<ActionButtonManager::Type>(type, kButtonTypes));
  }
  return hero;
}

}  // namespace

std::filesystem::path Character::DefinitionsFolder() { return engine::Application::contentPath() / "heroes"; }

std::vector<Character> Character::LoadAll(const std::filesystem::path& folder) {
  std::vector<Character> heroes;
  // Read finishes before push_back runs, so a definition that throws halfway leaves no partial
  // hero in the list.
  engine::ReadJsonFolder(folder, "Hero definition", [&](const engine::OrderedJson& json) { heroes.push_back(Read(json)); });
  return heroes;
}
