// AchievementAbstractor: raising achievements, the platform id mapping and the bag rules.
#include "saves/achievement_abstractor.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "backpack/item_movement.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "saves/console_wrapper.h"

namespace {

/// The platform ids, found by a fragment of the lower-cased game id; the first fragment found
/// decides. Several platform ids differ from the game's only in letter case.
constexpr std::pair<std::string_view, std::string_view> kZorvIds[] = {
    {"gotpradas", "GotPradasLocket"},
    {"deepcave", "UnLockedDeepCave"},
    {"ramble", "UnLockedBramble"},
    {"townhall", "BuiltTownHall"},
    {"tipurpose", "Multipurpose"},
    {"unlockedvaduzur", "UnLockedVaduzuR"},
    {"nchantedswa", "UnLockedEnchantedSwamp"},
    {"yarmored", "FullyArmored"},
    {"unlockedvuzi", "UnLockedVuzi"},
    {"unlockedmagmacore", "UnLockedMagmaCore"},
    {"gler", "HaggLer"},
    {"unlockedfrozenheart", "UnLockedFrozenHeart"},
    {"unlockedzuvizuvu", "UnLockedZuvizuvu"},
    {"unlockedcr", "UnLockedVE8"},
    {"wonaquickrunasdadod", "WonAQuickRunAsDadod"},
    {"wonaquickrunasvaduzur", "WonAQuickRUNAsVaduzuR"},
    {"beatahardmode", "BeatAHardMode"},
    {"wonaquickrunascr", "WonAQuickRUnAsVE8"},
    {"wonaquickrunaspochet", "WonAQuickRunAsZuvizuvu"},
    {"wonaquickrunasvuzi", "WonAQuickRunAsVuzi"},
    {"survivedtheraid", "SurvivedTheRaid"},
    {"defeatedchaos", "DefeatedChaos"},
    {"itemdiscover", "ItemDiscoverer"},
    {"popular", "Popular"},
    {"shivmaster", "ShivMaster"},
    {"glutton", "GLutton"},
    {"itemexpert", "ItemExpert"},
    {"mage", "Mage"},
    {"builder", "Builder"},
    {"poisonstack", "PoisonStack"},
    {"archer", "Archer"},
    {"itemhero", "ItemHero"},
    {"cursedrun", "CursedRun"},
};

// Lowers A to Z only and leaves other bytes alone, so the result does not depend on the system's
// locale, unlike std::tolower.
std::string LowerInvariant(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return lower;
}

/// What the bag rules count over the items in the backpack grid.
struct BagCounts {
  int shivs = 0;
  // Kept as two flags because one hat has one angle: both can be set only when at least two hats
  // lie in the grid.
  bool shoeHatUpright = false;
  bool shoeHatUpsideDown = false;
  int structures = 0, manaStones = 0, arrows = 0, consumables = 0, curses = 0, gloves = 0;
  bool helmet = false, clothing = false, footwear = false;
};

// An unset template gives an empty name, which ConsiderBagAchievements takes as a sign to skip
// that template's rule.
std::string TemplateDisplayName(const engine::Ref<engine::GameObject>& object) {
  return object ? Item2::GetDisplayName(object->name) : std::string();
}

}  // namespace

// Creates the object on first use and keeps it across scene changes. The final dereference depends
// on AddComponent running Awake before it returns, since Awake is what sets instance.
AchievementAbstractor& AchievementAbstractor::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("AchievementAbstractor");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<AchievementAbstractor>();
  }
  return *instance;
}

void AchievementAbstractor::Awake() {
  if (instance && instance != this) {
    // Removes just the surplus component, not its game object, and returns before the registered
    // instance is touched.
    engine::Destroy(this);
    return;
  }
  instance = this;
  method = AchivementMethod::Local;
}

void AchievementAbstractor::Start() {
  method = AchivementMethod::Local;
  settings = engine::SaveSettings(engine::Application::persistentDataPath() / "knwAchievementData.sav");
}

void AchievementAbstractor::OnDestroy() {
  // The check matters for duplicates: one destroyed by Awake must not clear the pointer to the
  // instance still in use. Once cleared, the next call of Instance creates a new object.
  if (instance == this) instance = nullptr;
}

// "Multipurpose" is lowered to "multipurpose", contains "tipurpose" and so maps to "Multipurpose".
// Short fragments such as "mage" match any id that contains them, so the position of a new row in
// the table matters. An id without a match is returned with its letter case unchanged.
std::string AchievementAbstractor::GetZorvId(std::string_view id) {
  const std::string lower = LowerInvariant(id);
  for (const auto& [fragment, zorvId] : kZorvIds) {
    if (lower.find(fragment) != std::string::npos) return std::string(zorvId);
  }
  return std::string(id);
}

// Keeps no record of what was raised before: a repeated call is logged and passed on again.
void AchievementAbstractor::ConsiderAchievement(const std::string& id) {
  if (!achievementsEnabled || id.empty()) return;
  const std::string zorvId = GetZorvId(id);
  engine::Debug::Log("Achievement considered: " + zorvId);
  UnlockAchievement(zorvId);
}

void AchievementAbstractor::UnlockAchievement(const std::string& id) {
  // Checked again because this method can also be called without going through
  // ConsiderAchievement.
  if (!achievementsEnabled) return;
  // Raising never fails towards the caller.
  try {
    ConsoleWrapper::Instance().UnlockAchievement(id, 0);
  } catch (const std::exception&) {
  }
}

void AchievementAbstractor::ReadBagTemplates() {
  // Set before the attempt, so a missing or faulty file is reported once and not read again at
  // each bag check.
  bagTemplatesRead_ = true;
  const auto path = engine::Application::contentPath() / "config" / "achievements.json";
  try {
    const auto text = engine::File::ReadAllText(path);
    if (!text) throw std::invalid_argument("cannot be read");
    const auto json = engine::OrderedJson::parse(*text);
    if (!json.is_object()) throw std::invalid_argument("expected an object");
    for (const auto& [key, value] : json.items()) {
      // Unknown fields are rejected so that a misspelt key is reported by name.
      if (key != "shiv" && key != "shoeHat") throw std::invalid_argument("unknown field \"" + key + "\"");
    }
    const auto find = [](const std::string& name) -> engine::GameObject* {
      // DebugItemManager::main is dereferenced without a check here; ConsiderBagAchievements tests
      // it before calling.
      if (engine::GameObject* item = DebugItemManager::main->GetItemByName(name)) return item;
      throw std::invalid_argument("no item template \"" + name + "\"");
    };
    // Assigned one after the other: if the shoeHat lookup throws, shiv stays set and its rule
    // keeps working.
    shiv = find(json.at("shiv").get<std::string>());
    shoeHat = find(json.at("shoeHat").get<std::string>());
  } catch (const std::exception& e) {
    engine::Debug::LogError("Achievements " + path.filename().string() + ": " + e.what());
  }
}

// Counts the whole grid afresh on each call and then tests every rule, so no totals need updating
// when items move.
void AchievementAbstractor::ConsiderBagAchievements() {
  if (!achievementsEnabled) return;
  // The templates come from the catalogue; a scene without one checks the other rules only.
  if ((!shiv || !shoeHat) && !bagTemplatesRead_ && DebugItemManager::main) ReadBagTemplates();
  const std::string shivName = TemplateDisplayName(shiv);
  const std::string shoeHatName = TemplateDisplayName(shoeHat);

  BagCounts bag;
  using Type = Item2::ItemType;
  for (Item2* item : Item2::allItems) {
    // Items outside the grid and those already marked destroyed stay in allItems but must not
    // count.
    if (!item || !item->itemMovement || !item->itemMovement->inGrid || item->destroyed) continue;
    // Matched by display name rather than by object, because the items in the bag are not the
    // template objects themselves.
    const std::string name = Item2::GetDisplayName(item->gameObject().name);
    if (!shivName.empty() && name == shivName) ++bag.shivs;
    if (!shoeHatName.empty() && name == shoeHatName) {
      // Brings the angle into the range from 0 to 360: 540 becomes 180, and -180 stays -180 after
      // fmod and is raised to 180 by the next line.
      float angle = std::fmod(item->transform().eulerAngles().z, 360.0f);
      if (angle < 0) angle += 360;
      if (angle == 0) bag.shoeHatUpright = true;
      if (angle == 180) bag.shoeHatUpsideDown = true;
    }
    // An item counts once for each of its types, so one that is both Glove and Curse adds to both
    // totals.
    for (Type type : item->itemType) {
      switch (type) {
        case Type::Structure: ++bag.structures; break;
        case Type::ManaStone: ++bag.manaStones; break;
        case Type::Arrow: ++bag.arrows; break;
        case Type::Consumable: ++bag.consumables; break;
        case Type::Curse: ++bag.curses; break;
        case Type::Glove: ++bag.gloves; break;
        case Type::Helmet: bag.helmet = true; break;
        case Type::Clothing: bag.clothing = true; break;
        case Type::Footwear: bag.footwear = true; break;
        default: break;
      }
    }
  }

  // The comparisons are strict: more than 4 means five shivs are needed, and the consumables rule
  // below needs seven.
  if (bag.shivs > 4) ConsiderAchievement("ShivMaster");
  if (bag.structures > 4) ConsiderAchievement("Builder");
  if (bag.shoeHatUpright && bag.shoeHatUpsideDown) ConsiderAchievement("Multipurpose");
  if (bag.manaStones > 4) ConsiderAchievement("Mage");
  if (bag.arrows > 4) ConsiderAchievement("Archer");
  if (bag.consumables > 6) ConsiderAchievement("GLutton");
  if (bag.curses > 4) ConsiderAchievement("CursedRun");
  // Needs at least two gloves together with one each of helmet, clothing and footwear; a single
  // item with several of these types can fill several places.
  if (bag.gloves > 1 && bag.helmet && bag.clothing && bag.footwear) ConsiderAchievement("FullyArmored");
}
