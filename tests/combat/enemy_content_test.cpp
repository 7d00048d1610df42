// The authored enemies of content/enemies/: every file loads, the enemies it names (summons,
// forms) resolve, each has its picture and its name and card line in every table, and between
// them the enemies use every kind of intention, the powers, the responses and a form swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "combat/enemy_catalogue.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "heroes/debug_item_manager.h"
#include "combat/enemy_enum_names.h"
#include "items/item2.h"
#include "core/language_table.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"
#include "tests/support/language_tables.h"

namespace {

using Step = Enemy::Attack::Type;
const std::filesystem::path kContent = engine::source_tree::Content();

// Reads the raw JSON of each enemy file, against which the loaded templates are measured. A file
// that cannot be read or parsed still adds a null entry, so the length equals the number of files
// and a bad file cannot drop out of the count unseen.
std::vector<engine::OrderedJson> Definitions() {
  std::vector<engine::OrderedJson> definitions;
  for (const auto& file : engine::Directory::GetFiles(kContent / "enemies", "*.json")) {
    definitions.push_back(engine::JsonText::Parse(engine::File::ReadAllText(file).value_or("")).value_or(nullptr));
  }
  return definitions;
}

// Joins the two candidate lists, the ordinary one first, and takes a missing list as empty. The
// load test builds the template's list in the same order and compares by index, so the order here
// must not change.
std::vector<engine::OrderedJson> Candidates(const engine::OrderedJson& definition) {
  std::vector<engine::OrderedJson> all;
  for (const char* list : {"possibleAttacks", "alternatePossibleAttacks"}) {
    for (const auto& candidate : definition.value(list, engine::OrderedJson::array())) all.push_back(candidate);
  }
  return all;
}

// Walks the raw definitions and the loaded templates side by side, so a reference that was not
// resolved shows up as a difference in size or a null pointer. The items are loaded before the
// enemies, because enemy steps name curses that must already be templates.
TEST(EnemyContent, EveryEnemyLoadsWithItsSummonsFormsPictureAndTexts) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  const std::vector<engine::OrderedJson> definitions = Definitions();
  // Capturing starts before both loads, so a complaint from either one fails the log checks below.
  engine::LogCapture log;
  (void)DebugItemManager::LoadTo("Items");  // the curses that hazards bring
  const std::vector<engine::GameObject*> loaded = EnemyCatalogue::LoadAll(EnemyCatalogue::DefinitionsFolder());
  EXPECT_FALSE(log.Contains("nothing named"));
  EXPECT_FALSE(log.Contains("skipped"));
  ASSERT_EQ(loaded.size(), definitions.size());
  // The size comparison above would also hold for an empty folder, 0 against 0; this lower limit
  // rules that out.
  EXPECT_GE(definitions.size(), 50u);

  std::set<std::string> forms;  // a form keeps the name of the enemy that turned into it
  for (const auto& definition : definitions) {
    for (const auto& swap : definition.value("enemySwaps", engine::OrderedJson::array())) forms.insert(swap.at("newEnemy").get<std::string>());
  }
  const std::vector<support::ShippedTable> tables = support::ShippedTables();
  // True when the key, after normalising, has a text in each shipped table that is neither empty
  // nor contains "/x". One table lacking it is enough to fail.
  const auto inEveryTable = [&](const std::string& key) {
    return std::all_of(tables.begin(), tables.end(), [&](const support::ShippedTable& table) {
      const auto term = table.terms.find(NormaliseLanguageKey(key));
      return term != table.terms.end() && !term->second.empty() && term->second.find("/x") == std::string::npos;
    });
  };

  for (const auto& definition : definitions) {
    const auto name = definition.at("name").get<std::string>();
    SCOPED_TRACE(name);
    engine::GameObject* root = engine::Templates::Get(name);
    ASSERT_NE(root, nullptr);
    const Enemy& enemy = *root->GetComponent<Enemy>();

    // A step holds exactly the templates it names: enemies it summons, curses its hazard brings,
    // the status it adds.
    const std::vector<engine::OrderedJson> candidates = Candidates(definition);
    // A copy, so that appending the alternates leaves the template's own list as it was. With the
    // sizes equal, index c means the same candidate in the JSON and in the template.
    Enemy::Candidates built = enemy.possibleAttacks;
    built.insert(built.end(), enemy.alternatePossibleAttacks.begin(), enemy.alternatePossibleAttacks.end());
    ASSERT_EQ(built.size(), candidates.size());
    for (size_t c = 0; c < candidates.size(); ++c) {
      for (size_t s = 0; s < candidates[c].at("attacks").size(); ++s) {
        const auto& names = candidates[c].at("attacks")[s].value("prefabs", engine::OrderedJson::array());
        const Enemy::Attack& step = *built[c]->attacks[s];
        ASSERT_EQ(step.prefabs.size(), names.size());
        for (const auto& prefab : step.prefabs) {
          ASSERT_TRUE(prefab);
          if (step.type == Step::summon) {
            EXPECT_TRUE(prefab->GetComponent<Enemy>());
          } else if (step.type == Step::addStatusEffect) {
            EXPECT_TRUE(prefab->GetComponent<StatusEffect>());
          }
          if (step.type == Step::hazard) {
            const Item2* curse = prefab->GetComponent<Item2>();
            ASSERT_TRUE(curse);
            EXPECT_NE(std::find(curse->itemType.begin(), curse->itemType.end(), Item2::ItemType::Hazard),
                      curse->itemType.end());
          }
        }
      }
    }
    for (const auto& swap : enemy.enemySwaps) EXPECT_TRUE(swap.newEnemy) << "a form that does not resolve";

    const auto* figure = root->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(figure && figure->sprite) << "no picture \"" << definition.value("sprite", "") << "\"";
    // The larger side counts: 24 by 32 passes, 33 by 10 does not.
    EXPECT_LE(std::max(figure->sprite->rect().width, figure->sprite->rect().height), 32) << "a figure of about 24-32 px";

    // Forms skip only this check; they still need a card line and, if they have an alternate name,
    // a text for it.
    if (!forms.count(name)) {
      EXPECT_TRUE(inEveryTable(Enemy::GetRealName(name))) << "name text";
    }
    EXPECT_TRUE(inEveryTable(Item2::GetDisplayName(name) + "1")) << "the card's line";
    if (!enemy.alternateName.empty()) {
      EXPECT_TRUE(inEveryTable(enemy.alternateName)) << "alternate name text";
    }
  }
}

// Works on the raw JSON alone and pools what it finds over all files before checking, so a kind is
// covered as soon as one enemy uses it.
TEST(EnemyContent, TheEnemiesCoverEveryKindOfIntentionTheirPowersAResponseAndAFormSwap) {
  // A kind counts as covered when one of its step types occurs. The sets may overlap: a single
  // vampire step covers both attack and heal.
  const std::map<std::string, std::set<std::string>> kinds{
      {"attack", {"attack", "vampire", "selfDestruct"}},
      {"block", {"block"}},
      {"buff", {"spikes", "regen", "dodge", "rage", "haste", "addStatusEffect"}},
      {"debuff", {"poison", "burn", "slow", "weak", "freeze", "curseStatus"}},
      {"summon", {"summon"}},
      {"hazard", {"hazard"}},
      {"steal", {"steal"}},
      {"heal", {"heal", "vampire"}}};
  const std::set<std::string> responses{"Angry", "copiesPlayerX", "Shift", "Lonely"};
  const std::set<std::string> powers{"Wary",     "Sturdy",   "reactive", "Dependent", "Stack",  "AutoShield",
                                     "Windfall", "Wealthy",  "Defender", "Cowardly",  "toughHide"};
  std::set<std::string> covered, held, stepKinds;
  bool response = false, swap = false;
  for (const auto& definition : Definitions()) {
    for (const auto& candidate : Candidates(definition)) {
      for (const auto& step : candidate.at("attacks")) {
        stepKinds.insert(step.at("type").get<std::string>());
        for (const auto& [kind, steps] : kinds) {
          if (steps.count(step.at("type").get<std::string>())) covered.insert(kind);
        }
      }
    }
    for (const char* list : {"statusEffectsToStartWithPrefabs", "statusEffectsToGainEachTurnPrefabs"}) {
      for (const auto& status : definition.value(list, engine::OrderedJson::array())) {
        held.insert(status.at("type").get<std::string>());
        // A status can bring candidates of its own. Their steps count towards the step types, but
        // not towards the kinds of intention, which must come from an enemy's own lists.
        for (const auto& candidate : status.value("possibleAttacks", engine::OrderedJson::array())) {
          for (const auto& step : candidate.at("attacks")) stepKinds.insert(step.at("type").get<std::string>());
        }
        response = response || responses.count(status.at("type").get<std::string>());
      }
    }
    swap = swap || !definition.value("enemySwaps", engine::OrderedJson::array()).empty();
  }
  for (const auto& [kind, steps] : kinds) EXPECT_TRUE(covered.count(kind)) << kind;
  for (const auto& power : powers) EXPECT_TRUE(held.count(power)) << power;
  // Runs over the enum's names, so a step type newly added there fails here until some enemy or
  // status uses it.
  for (const auto kind : EnumNames<Enemy::Attack::Type>::names) EXPECT_TRUE(stepKinds.count(std::string(kind))) << kind;
  for (const auto& kind : responses) EXPECT_TRUE(held.count(kind)) << kind;
  EXPECT_TRUE(response);
  EXPECT_TRUE(swap);
}

}  // namespace
