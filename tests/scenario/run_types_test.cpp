// A run starts under the chosen mode: its properties become the run's own list, the items it
// names are made (those to keep recognised as such, a carving joining the deck 2 s later), the
// hero's health grows by what it gives and the top bar shows its title; what one run adds to
// its list is gone when the next run of the same mode starts.
#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "heroes/zodo.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "run/run_type_assets.h"
#include "run/run_type_manager.h"

namespace scenario {
namespace {

using Type = RunType::RunProperty::Type;

class RunTypes : public BattleScene {
 protected:
  /// Starts a run of the authored mode with the hero.
  void OpenWithMode(const std::string& mode, Character::CharacterName hero) {
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->runType = RunTypeAssets::Get().FindRunType(mode);
    ASSERT_NE(Singleton::Instance->runType, nullptr) << mode;
    Open({.hero = hero, .enemies = {"Rat"}});
  }

  static engine::GameObject* Live(const std::string& name) {
    for (Item2* item : engine::FindObjectsOfType<Item2>(true)) {
      if (Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName(name)) return &item->gameObject();
    }
    return nullptr;
  }
};

TEST_F(RunTypes, AnHeirloomRunMakesItsItemsRaisesTheHeroesHealthAndShowsItsTitle) {
  OpenWithMode("Heirloom", Character::CharacterName::Zodo);
  EXPECT_EQ(hero->stats->maxHealth, 34 + 5);
  EXPECT_EQ(hero->stats->health, 34 + 5);
  engine::GameObject* charm = Live("Vigor Charm");
  ASSERT_NE(charm, nullptr);
  EXPECT_TRUE(RunTypeManager::CheckIfAssignedItemIsInProperty(Type::mustKeep, charm));
  EXPECT_NE(Live("Healing Moss"), nullptr);
  ASSERT_NE(run->runTypeText, nullptr);
  EXPECT_EQ(run->runTypeText->text(), LangaugeManager::main->GetTextByKey("rt3"));

  // The carving was made with the rest and joins the undrawn pile once it has been on show.
  engine::GameObject* owl = Live("Owl Carving");
  ASSERT_NE(owl, nullptr);
  EXPECT_EQ(std::count(Zodo::main->undrawnCarvings.begin(), Zodo::main->undrawnCarvings.end(), engine::Ref<engine::GameObject>(owl)), 0);
  engine.RunSeconds(2);
  EXPECT_EQ(std::count(Zodo::main->undrawnCarvings.begin(), Zodo::main->undrawnCarvings.end(), engine::Ref<engine::GameObject>(owl)), 1);
  EXPECT_FALSE(owl->activeSelf());
}

TEST_F(RunTypes, WhatAnItemBarsInOneRunIsNotBarredInTheNextRunOfTheSameMode) {
  const auto barredIn = [] {
    std::vector<std::string> names;
    for (const auto& barred : RunTypeManager::CheckForRunProperty(Type::cannotFind)->assignedPrefabs) {
      names.push_back(barred->name);
    }
    return names;
  };
  OpenWithMode("Gilded", Character::CharacterName::Dadod);
  engine::GameObject* whetstone = engine::Engine::current().templates().Find("Whetstone");
  ASSERT_NE(whetstone, nullptr);
  EXPECT_EQ(barredIn(), (std::vector<std::string>{"Rotten Luck"}));
  RunTypeManager::AddProperty(Type::cannotFind, *whetstone);  // as an item effect does
  EXPECT_EQ(barredIn(), (std::vector<std::string>{"Rotten Luck", "Whetstone"}));

  OpenWithMode("Gilded", Character::CharacterName::Dadod);
  EXPECT_EQ(barredIn(), (std::vector<std::string>{"Rotten Luck"}));
  EXPECT_EQ(RunTypeAssets::Get().FindRunType("Gilded")->runProperties[2].assignedPrefabs.size(), 1u);
}

}  // namespace
}  // namespace scenario
