// EnemyCatalogue: reading the authored enemies from their JSON files.
#include "combat/enemy_catalogue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "combat/status_effect_type_names.h"
#include "core/pixel_art_sprites.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/json/json_folder.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace {

using engine::OrderedJson;
using Kind = Enemy::Attack::Type;

constexpr std::array<std::string_view, Enemy::Attack::kTypeCount> kStepKinds{
    "attack", "block", "poison", "spikes", "regen", "summon", "pass", "heal", "vampire", "hazard", "burn", "dodge",
    "slow", "weak", "rage", "haste", "selfDestruct", "poisonSickness", "runAway", "steal", "freeze", "curseStatus",
    "addStatusEffect", "changeAnimator"};
constexpr std::array<std::string_view, 4> kTargets{"unspecified", "player", "enemy", "allEnemies"};
constexpr std::array<std::string_view, 3> kAnimations{"attack", "buff", "none"};
constexpr std::array<std::string_view, 2> kProperties{"cowardly", "blocking"};
constexpr std::array<std::string_view, 3> kMigrationStyles{
    "resetHealthKeepStatusConditions", "keepHealthPercentageKeepStatusConditions",
    "resetHealthKeepStatusConditionsButNotPowers"};

/// An enumeration value written by name (or by its number); throws on anything else.
template <class Enum, size_t N>
Enum ReadEnum(const OrderedJson& value, const std::array<std::string_view, N>& names) {
  if (value.is_number_integer()) {
    const int number = value.get<int>();
    if (number >= 0 && number < static_cast<int>(N)) return static_cast<Enum>(number);
  } else if (value.is_string()) {
    const auto it = std::find(names.begin(), names.end(), value.get<std::string>());
    if (it != names.end()) return static_cast<Enum>(it - names.begin());
  }
  throw std::invalid_argument("unknown value " + value.dump());
}

/// Template names are resolved once every file is read, so that forms may name each other.
using Resolver = std::vector<std::function<void(const std::map<std::string, engine::GameObject*>&)>>;

engine::GameObject* Find(const std::map<std::string, engine::GameObject*>& loaded, const std::string& name) {
  const auto it = loaded.find(name);
  return it != loaded.end() ? it->second : engine::Templates::Get(name);
}

void ReadNames(const OrderedJson& json, const char* key, std::vector<engine::Ref<engine::GameObject>>& into,
               Resolver& resolver) {
  if (!json.contains(key)) return;
  auto names = json.at(key).get<std::vector<std::string>>();
  resolver.push_back([&into, names](const auto& loaded) {
    for (const auto& name : names) {
      if (engine::GameObject* found = Find(loaded, name)) into.emplace_back(found);
    }
  });
}

/// A status template of one kind and value, kept beside the enemy's template.
engine::GameObject* StatusTemplate(const std::string& owner, const OrderedJson& json) {
  const auto type = ReadEnum<StatusEffect::Type>(json.at("type"), kStatusEffectTypeNames);
  engine::GameObject* root = engine::Templates::Create(owner + "_" + json.at("type").get<std::string>());
  auto* effect = root->AddComponent<StatusEffect>();
  effect->type = type;
  effect->value = json.value("value", 1);
  return root;
}

Enemy::Candidates ReadCandidates(const std::string& owner, const OrderedJson& list, Resolver& resolver) {
  Enemy::Candidates candidates;
  for (const auto& entry : list) {
    auto candidate = std::make_shared<Enemy::PossibleAttack>();
    candidate->alwaysConsiderFirst = entry.value("alwaysConsiderFirst", false);
    candidate->coolDown = entry.value("coolDown", -999);
    ReadNames(entry, "skipIfEnemyExists", candidate->skipIfEnemyExists, resolver);
    for (const auto& stepJson : entry.at("attacks")) {
      auto step = std::make_shared<Enemy::Attack>();
      step->type = ReadEnum<Kind>(stepJson.at("type"), kStepKinds);
      if (stepJson.contains("target")) step->target = ReadEnum<Item2::Effect::Target>(stepJson.at("target"), kTargets);
      if (stepJson.contains("powerRange")) {
        const auto& range = stepJson.at("powerRange");
        step->powerRange = {range.at(0).get<float>(), range.at(1).get<float>()};
      }
      if (stepJson.contains("attackAnimation"))
        step->attackAnimation = ReadEnum<Enemy::Attack::AttackAnimation>(stepJson.at("attackAnimation"), kAnimations);
      step->startingDescription = stepJson.value("description", "");
      step->isNumeric = stepJson.value("isNumeric", false);
      step->hideIntention = stepJson.value("hideIntention", false);
      step->ignoreScaling = stepJson.value("ignoreScaling", false);
      step->reactionary = stepJson.value("reactionary", false);
      step->animator = stepJson.value("animator", "");
      ReadNames(stepJson, "prefabs", step->prefabs, resolver);
      if (stepJson.contains("status")) step->prefabs.emplace_back(StatusTemplate(owner, stepJson.at("status")));
      candidate->attacks.push_back(step);
    }
    candidates.push_back(candidate);
  }
  return candidates;
}

/// One intention icon: its preview, an image and a number.
engine::GameObject* IntentionIconTemplate() {
  engine::GameObject* root = engine::Templates::Create("EnemyIntent");
  auto* preview = root->AddComponent<EnemyActionPreview>();
  engine::GameObject* image = engine::GameObject::Create("Image", &root->transform());
  image->AddComponent<engine::Image>();
  preview->imageTrans = &image->transform();
  engine::GameObject::Create("Power", &root->transform())->AddComponent<engine::TextLabel>();
  return root;
}

engine::GameObject* Read(const OrderedJson& json, engine::GameObject* statusEffectTemplate,
                         engine::GameObject* intentionIcon, Resolver& resolver) {
  const auto name = json.at("name").get<std::string>();
  engine::GameObject* root = engine::Templates::Create(name);
  root->tag = "InteractiveVisual";
  auto* collider = root->AddComponent<engine::BoxCollider2D>();
  if (json.contains("collider")) {
    const auto& size = json.at("collider");
    collider->SetSize({size.at(0).get<float>(), size.at(1).get<float>()});
  }
  if (json.contains("sprite")) {
    // The figure is a child, so that the enemy finds it as its first sprite renderer.
    engine::GameObject* figure = engine::GameObject::Create("Figure", &root->transform());
    figure->AddComponent<engine::SpriteRenderer>()->sprite = PixelArtSprites::Get(json.at("sprite").get<std::string>());
  }
  engine::GameObject* display = engine::GameObject::Create("Stats", &root->transform());
  auto* status = display->AddComponent<Status>();
  status->parent = root;
  status->statusEffects = &engine::GameObject::Create("StatusEffects", &display->transform())->transform();
  status->statusEffectPrefab = statusEffectTemplate;
  engine::GameObject* intents = engine::GameObject::Create("Intentions", &root->transform());

  auto* enemy = root->AddComponent<Enemy>();
  enemy->stats = status;
  enemy->enemyIntentParent = &intents->transform();
  enemy->enemyIntentPrefab = intentionIcon;
  enemy->health = json.value("health", 3);
  enemy->xp = json.value("xp", 3);
  enemy->goldHeld = json.value("goldHeld", 0);
  enemy->isPet = json.value("isPet", false);
  enemy->ignoreOrderAndAlwaysDoActionsInOrder = json.value("ignoreOrderAndAlwaysDoActionsInOrder", false);
  enemy->alternateName = json.value("alternateName", "");
  // Progress markers are stored by number.
  enemy->metaProgressMarkerOnMeeting =
      static_cast<MetaProgressSaveManager::MetaProgressMarker>(json.value("metaProgressMarkerOnMeeting", 0));
  enemy->metaProgressMarkerOnDefeating =
      static_cast<MetaProgressSaveManager::MetaProgressMarker>(json.value("metaProgressMarkerOnDefeating", 0));
  enemy->spriteAnimatorController = json.value("animator", "");
  enemy->defaultAnimator = json.value("defaultAnimator", enemy->spriteAnimatorController);
  enemy->alternateAnimator = json.value("alternateAnimator", "");
  enemy->possibleAttacks = ReadCandidates(name, json.value("possibleAttacks", OrderedJson::array()), resolver);
  enemy->alternatePossibleAttacks =
      ReadCandidates(name, json.value("alternatePossibleAttacks", OrderedJson::array()), resolver);
  for (const auto& entry : json.value("statusEffectsToStartWith", OrderedJson::array()))
    enemy->statusEffectsToStartWithPrefabs.emplace_back(StatusTemplate(name, entry));
  for (const auto& entry : json.value("statusEffectsToGainEachTurn", OrderedJson::array()))
    enemy->statusEffectsToGainEachTurnPrefabs.emplace_back(StatusTemplate(name, entry));
  for (const auto& property : json.value("enemyProperties", OrderedJson::array()))
    enemy->AddProperty(ReadEnum<Enemy::EnemyProperty::Type>(property, kProperties));
  for (const auto& swapJson : json.value("enemySwaps", OrderedJson::array())) {
    Enemy::EnemySwap swap;
    if (swapJson.contains("statusMigrationStyle"))
      swap.statusMigrationStyle =
          ReadEnum<Enemy::EnemySwap::StatusMigrationStyle>(swapJson.at("statusMigrationStyle"), kMigrationStyles);
    swap.doParticles = swapJson.value("doParticles", false);
    enemy->enemySwaps.push_back(swap);
    if (swapJson.contains("newEnemy")) {
      const size_t index = enemy->enemySwaps.size() - 1;
      resolver.push_back([enemy, index, form = swapJson.at("newEnemy").get<std::string>()](const auto& loaded) {
        if (engine::GameObject* found = Find(loaded, form)) enemy->enemySwaps[index].newEnemy = found->GetComponent<Enemy>();
      });
    }
  }
  if (json.contains("rat2")) {
    resolver.push_back([enemy, form = json.at("rat2").get<std::string>()](const auto& loaded) {
      if (engine::GameObject* found = Find(loaded, form)) enemy->rat2 = found->GetComponent<Enemy>();
    });
  }
  return root;
}

}  // namespace

std::filesystem::path EnemyCatalogue::DefinitionsFolder() { return engine::Application::contentPath() / "enemies"; }

std::shared_ptr<Enemy::PossibleAttack> EnemyCatalogue::ReadPossibleAttack(const std::string& owner,
                                                                         const OrderedJson& json) {
  Resolver resolver;
  Enemy::Candidates read = ReadCandidates(owner, OrderedJson::array({json}), resolver);
  for (const auto& resolve : resolver) resolve({});
  return read.front();
}

std::vector<engine::GameObject*> EnemyCatalogue::LoadAll(const std::filesystem::path& folder) {

  engine::GameObject* statusEffectTemplate = engine::Templates::Create("EnemyStatusEffect");
  statusEffectTemplate->AddComponent<StatusEffect>();
  engine::GameObject* intentionIcon = IntentionIconTemplate();
  std::vector<engine::GameObject*> enemies;
  std::map<std::string, engine::GameObject*> loaded;
  Resolver resolver;
  engine::ReadJsonFolder(folder, "Enemy definition", [&](const engine::OrderedJson& json) {
    Resolver own;
    engine::GameObject* root = Read(json, statusEffectTemplate, intentionIcon, own);
    enemies.push_back(root);
    loaded[root->name] = root;
    resolver.insert(resolver.end(), own.begin(), own.end());
  });
  for (const auto& resolve : resolver) resolve(loaded);
  return enemies;
}
