// Character: reading the hero definitions from their JSON files.
#include "heroes/character.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace {

using engine::OrderedJson;

constexpr std::array<std::string_view, 6> kCharacterNames{"Any", "Dadod", "Vaduzur", "Zodo", "VE8", "Zuvizuvu"};
constexpr std::array<std::string_view, 4> kRewardTypes{"NewSpace", "Component", "SpaceBlock", "Pets"};
constexpr std::array<std::string_view, 8> kButtonTypes{"Reorganize", "Scratch", "Test", "RunOnce",
                                                       "RunForever", "Whistle", "RecallPets", "RemoveCarvings"};

/// An enumeration value written by name (or by its number); throws on anything else.
template <class Enum, size_t N>
Enum ReadEnum(const OrderedJson& value, const std::array<std::string_view, N>& names) {
  if (value.is_number_integer()) {
    const int number = value.get<int>();
    if (number >= 0 && number < static_cast<int>(N)) return static_cast<Enum>(number);
  } else if (value.is_string()) {
    const auto text = value.get<std::string>();
    const auto it = std::find(names.begin(), names.end(), text);
    if (it != names.end()) return static_cast<Enum>(it - names.begin());
  }
  throw std::invalid_argument("unknown value " + value.dump());
}

template <class T>
void ReadField(const OrderedJson& json, const char* key, T& field) {
  if (json.contains(key)) json.at(key).get_to(field);
}

/// A 2D vector written as [x, y].
void ReadVector2(const OrderedJson& json, const char* key, engine::Vector2& field) {
  if (!json.contains(key)) return;
  const auto& pair = json.at(key);
  field = {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Character Read(const OrderedJson& json) {
  Character hero;
  hero.characterName = ReadEnum<Character::CharacterName>(json.at("characterName"), kCharacterNames);
  ReadField(json, "startingHealth", hero.startingHealth);
  ReadField(json, "defaultEnergyPerTurn", hero.defaultEnergyPerTurn);
  ReadField(json, "startingObjects", hero.startingObjects);
  ReadField(json, "startingObjectsForLimitedItemGet", hero.startingObjectsForLimitedItemGet);
  ReadField(json, "animatorControllers", hero.animatorControllers);
  ReadField(json, "mapCharacterSprite", hero.mapCharacterSprite);
  ReadField(json, "mapSprite", hero.mapSprite);
  ReadField(json, "yAdjustment", hero.yAdjustment);
  ReadVector2(json, "defaultBagSize", hero.defaultBagSize);
  ReadVector2(json, "endingBagSize", hero.endingBagSize);
  for (const auto& entry : json.value("levelUps", OrderedJson::array())) {
    Character::LevelUp level;
    level.xpRequired = entry.at("xpRequired").get<int>();
    for (const auto& reward : entry.value("rewards", OrderedJson::array())) {
      level.rewards.push_back({ReadEnum<Character::LevelUp::Reward::RewardType>(reward.at("rewardType"), kRewardTypes),
                               reward.value("rewardValue", 0)});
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
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) engine::Debug::LogError("Hero definitions: cannot list " + folder.string() + ": " + error.message());
  std::sort(files.begin(), files.end());

  std::vector<Character> heroes;
  for (const auto& file : files) {
    std::string parseError;
    const auto text = engine::File::ReadAllText(file);
    const auto json = text ? engine::JsonText::Parse(*text, &parseError) : std::nullopt;
    try {
      if (!json) throw std::invalid_argument(text ? parseError : "unreadable");
      heroes.push_back(Read(*json));
    } catch (const std::exception& e) {
      engine::Debug::LogError("Hero definition " + file.filename().string() + " skipped: " + e.what());
    }
  }
  return heroes;
}
