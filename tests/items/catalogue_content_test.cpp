// The whole shipped catalogue as the game reads it, one table over every file: each item and
// enemy file reads, each name the content gives an item or an enemy finds one, and the items
// between them use every kind of the item model, in the rarity shares the loot is tuned for.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "heroes/item2_enum_names.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item.h"
#include "platform/core/source_tree.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "run/item_switcher.h"
#include "tests/heroes/catalogue_fixture.h"
#include "tests/support/catalogue_use.h"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = engine::source_tree::Content();

// A file that cannot be read and one that does not parse end the same way: a recorded failure that
// names the file, and an empty value as the result.
engine::OrderedJson ReadFile(const fs::path& file) {
  const auto text = engine::File::ReadAllText(file);
  auto json = text ? engine::JsonText::Parse(*text) : std::nullopt;
  if (!json) ADD_FAILURE() << file << " is not JSON";
  return json ? *json : engine::OrderedJson{};
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting makes failures appear in the same sequence
  // on every run.
  std::sort(files.begin(), files.end());
  return files;
}

class CatalogueContent : public CatalogueTest {
 protected:
  // Compares display names on both sides, so two spellings that display alike count as the same
  // enemy.
  bool IsEnemy(const std::string& name) const {
    return std::any_of(catalogue->enemies.begin(), catalogue->enemies.end(), [&](const auto& enemy) {
      return Item2::GetDisplayName(enemy->name) == Item2::GetDisplayName(name);
    });
  }
  bool IsItem(const std::string& name) const { return catalogue->GetItemByName(name) != nullptr; }
  // Asks only whether a file of that name exists; the template itself is not read here.
  static bool IsTemplate(const std::string& name) { return fs::exists(kContent / "templates" / (name + ".json")); }
};

TEST_F(CatalogueContent, EveryItemAndEnemyFileReadsWithoutAnUnknownKey) {
  struct Folder {
    const char* name;
    bool enemies;
  };
  for (const Folder folder : {Folder{"items", false}, Folder{"enemies", true}}) {
    const auto files = JsonFiles(kContent / folder.name);
    // Catches a file that produced no template, and a template that came from no file, even if
    // every single name below is found.
    EXPECT_EQ(files.size(), folder.enemies ? catalogue->enemies.size() : catalogue->items.size()) << folder.name;
    for (const fs::path& file : files) {
      const std::string name = ReadFile(file).value("name", "");
      EXPECT_TRUE(folder.enemies ? IsEnemy(name) : IsItem(name)) << file.filename() << " did not become a template";
      // A refused file is logged with its name and the key at fault.
      for (const auto& [type, line] : log.lines()) {
        // Lines of every log type are searched, so even a mere warning that mentions the file
        // fails the test.
        EXPECT_EQ(line.find(file.filename().string()), std::string::npos) << line;
      }
    }
  }
  // Errors that name no content file would slip past the search above, so any error line at all
  // fails here.
  for (const auto& [type, line] : log.lines()) EXPECT_NE(type, engine::LogType::Error) << line;
}

TEST_F(CatalogueContent, EveryItemOrEnemyTheContentNamesExists) {
  // byAttack cannot be settled from the key alone: the object that holds the key decides whether
  // its names are enemies or items.
  enum class Kind { item, enemy, byAttack };
  struct Reference {
    const char* folder;
    const char* key;
    Kind kind;
  };
  // The keys under which the content names catalogue entries; an enemy's attack names enemies
  // it summons and items it throws into the bag.
  const Reference references[] = {
      {"levels", "enemiesInGroup", Kind::enemy},     {"heroes", "startingObjects", Kind::item},
      {"heroes", "startingObjectsForLimitedItemGet", Kind::item},
      {"enemies", "prefabs", Kind::byAttack},        {"enemies", "enemyScriptsRelated", Kind::enemy},
      {"enemies", "newEnemy", Kind::enemy},          {"enemies", "rewardItems", Kind::item},
      {"items", "itemsToCreate", Kind::item},        {"items", "rewardItems", Kind::item},
      {"pets", "petItemPrefab", Kind::item},         {"config", "starterCarvings", Kind::item},
      {"missions", "rewards", Kind::item},           {"missions", "assignedPrefabs", Kind::item},
      {"runtypes", "assignedPrefabs", Kind::item},   {"templates", "mimicPrefab", Kind::enemy},
      {"templates", "enemyToCreate", Kind::enemy},
  };
  size_t checked = 0;
  for (const Reference& reference : references) {
    for (const fs::path& file : JsonFiles(kContent / reference.folder)) {
      // A lambda cannot refer to itself by name, so it receives itself as the first argument. It
      // walks arrays and objects to any depth, because a key may sit far inside a file.
      const auto visit = [&](const auto& self, const engine::OrderedJson& json) -> void {
        if (json.is_array()) {
          for (const auto& element : json) self(self, element);
          return;
        }
        if (!json.is_object()) return;
        for (const auto& [key, value] : json.items()) {
          // Other keys are searched further down. Under a matching key the value is taken as names
          // and not descended into.
          if (key != reference.key) {
            self(self, value);
            continue;
          }
          // The type is read from the same object as the key. Under "prefabs", an object of type
          // "summon" names enemies, and one of another type names items.
          const bool summons = json.value("type", "") == "summon";
          const bool enemy = reference.kind == Kind::enemy || (reference.kind == Kind::byAttack && summons);
          // The tutorial's run property names the figures it sets beside the hero.
          const bool figure = json.value("type", "") == "doTutorial";
          // A single name is wrapped in an array, so that "key": "x" and "key": ["x", "y"] go
          // through the same loop.
          for (const auto& named : value.is_array() ? value : engine::OrderedJson::array({value})) {
            // Entries that are not strings, such as null, are not names and are left out of the
            // count too.
            if (!named.is_string()) continue;
            const auto name = named.template get<std::string>();
            ++checked;
            EXPECT_TRUE(figure ? IsTemplate(name) : enemy ? IsEnemy(name) : IsItem(name))
                << file.filename() << " names " << (figure ? "a template " : enemy ? "an enemy " : "an item ") << name
                << " under " << key;
          }
        }
      };
      visit(visit, ReadFile(file));
    }
  }
  // Guards against passing by finding nothing: if the keys or folders were renamed, no name would
  // be checked and no expectation above would fail.
  EXPECT_GT(checked, 100u);
}

TEST_F(CatalogueContent, TheItemsUseEveryKindTheModelActsOn) {
  const CatalogueUse use(*catalogue);
  for (const auto& [kind, unused] : use.Unused()) {
    // Gathers all the missing names of a kind, so one failure shows the whole gap.
    std::string names;
    for (const std::string& name : unused) names += " " + name;
    EXPECT_TRUE(unused.empty()) << kind << " no item uses:" << names;
  }
}

TEST_F(CatalogueContent, TheRaritiesKeepTheirSharesAndEachHeroItsMechanic) {
  const CatalogueUse use(*catalogue);
  const size_t total = catalogue->item2s.size();
  EXPECT_GE(total, catalogue_use::kLeastItems);
  for (const auto& [rarity, share] : catalogue_use::kRarityShares) {
    // The shares are percentages: 30 items of 200 give 15. Both counts become double before the
    // division, which would otherwise drop the fraction. A rarity that was not counted makes at()
    // throw, which also fails the test.
    const double actual = 100.0 * double(use.byRarity.at(rarity)) / double(total);
    EXPECT_NEAR(actual, share, catalogue_use::kShareTolerance) << EnumName(rarity) << ": " << use.byRarity.at(rarity);
  }
  for (const auto& [hero, count] : use.byMechanic) {
    // The minimum holds for each hero separately, so a hero with many items cannot make up for one
    // with few.
    EXPECT_GE(count, catalogue_use::kLeastPerMechanic) << EnumName(hero);
  }
}

}  // namespace
