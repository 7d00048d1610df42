// EnemyCatalogue: reading the authored enemies from their JSON files.
#include "combat/enemy_catalogue.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/enemy_enum_names.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "combat/status_effect_icon.h"
#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "heroes/character.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_template_reader.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/json/json_folder.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "saves/meta_progress_condition_reader.h"
#include "saves/meta_progress_marker_names.h"

namespace {

using authored::Fields;
using engine::OrderedJson;
using Loaded = std::map<std::string, engine::GameObject*>;
/// Template names are resolved once every file is read, so that forms and summons may name each
/// other whatever the files' order.
using Resolver = std::vector<std::function<void(const Loaded&)>>;

/// The shared parts every enemy template refers to.
struct Shared {
  engine::GameObject* intentionIcon = nullptr;
  std::vector<engine::SpritePtr> statusSprites;
  /// What content/combat/Enemy defaults.json gives every enemy unless its own file says otherwise.
  engine::SpritePtr attackSprite, blockSprite;
  // Positions carry meaning: DrawStep in enemy_intentions.cpp picks by the numbers of
  // kIconDefaults, so moving an entry changes the icon of a kind. A position past the end gives no
  // picture.
  std::vector<engine::SpritePtr> intentionSprites;
};

/// A picture named in a file; an empty name is no picture.
engine::SpritePtr Picture(const std::string& name) { return name.empty() ? nullptr : PixelArtSprites::Get(name); }

// When the key is missing, `into` keeps what it held, which is how the shared pictures survive in
// an enemy that names none. An empty name is different: it overwrites with null and so removes the
// default.
void ReadPicture(Fields& fields, const char* key, engine::SpritePtr& into) {
  fields.With(key, [&](const OrderedJson& value) { into = Picture(value.get<std::string>()); });
}

// A list in the file replaces the earlier one whole, hence the clear inside the callback; without
// the key, the defaults stay. An empty name still takes up its place as a null picture, so the
// positions after it do not shift.
void ReadPictures(Fields& fields, const char* key, std::vector<engine::SpritePtr>& into) {
  fields.With(key, [&](const OrderedJson& value) {
    into.clear();
    for (const auto& name : Fields::List(value)) into.push_back(Picture(name.get<std::string>()));
  });
}

/// An enemy of the folder, or another template already made (an item read before the enemies).
engine::GameObject* Find(const Loaded& loaded, const std::string& name) {
  // The enemies of this load win over a template already known to the engine under the same name.
  // A name found nowhere is logged and comes back as null, so callers have to reckon with that.
  const auto it = loaded.find(name);
  if (it != loaded.end()) return it->second;
  engine::GameObject* found = engine::Engine::current().templates().Find(name);
  if (!found && engine::Templates::Has(name)) found = engine::Templates::Get(name);
  if (!found) engine::Debug::LogError("Enemy definitions: nothing named \"" + name + "\"");
  return found;
}

/// A list of template names, bound once every file is read.
void ReadNames(Fields& fields, const char* key, std::vector<engine::Ref<engine::GameObject>>& into, Resolver& resolver) {
  // The resolver copies the names but keeps `into` by reference. The list must therefore stay at
  // its address until the resolver runs: it may sit in a component or in a record held by pointer,
  // not in an element of a vector that still grows. Names that are not found are left out, so the
  // result can be shorter than the authored list.
  fields.With(key, [&](const OrderedJson& value) {
    auto names = value.get<std::vector<std::string>>();
    resolver.push_back([&into, names](const Loaded& loaded) {
      for (const auto& name : names) {
        if (engine::GameObject* found = Find(loaded, name)) into.emplace_back(found);
      }
    });
  });
}

// For a single name. `bind` runs at resolve time and just when the name is found, so a field whose
// template is missing keeps its default. Whatever `bind` captures by reference must outlive the
// reading of the file.
void ReadName(Fields& fields, const char* key, std::function<void(engine::GameObject&)> bind, Resolver& resolver) {
  fields.With(key, [&](const OrderedJson& value) {
    resolver.push_back([bind = std::move(bind), name = value.get<std::string>()](const Loaded& loaded) {
      if (engine::GameObject* found = Find(loaded, name)) bind(*found);
    });
  });
}

// Declared ahead because the readers call each other in a ring: a status effect may hold attacks,
// an attack has steps, and a step may carry a status effect written in place.
Enemy::Candidates ReadCandidates(const std::string& owner, const OrderedJson& list, Resolver& resolver,
                                 const Shared& shared);

/// A status effect record made into a template of its own, kept beside its enemy's.
engine::GameObject* ReadStatusTemplate(const std::string& owner, const OrderedJson& json, Resolver& resolver,
                                       const Shared& shared) {
  Fields fields(json);
  StatusEffect::Type type{};
  fields.Read("type", type);
  // The type is the one key required here, since the template's name is made from it. The test
  // comes before Templates::Create, so a record without it leaves no template behind.
  if (!fields.Has("type")) throw std::invalid_argument("a status effect needs a \"type\"");
  engine::GameObject* root =
      engine::Templates::Create(owner + " " + std::string(EnumNames<StatusEffect::Type>::names[static_cast<int>(type)]));
  auto* effect = root->AddComponent<StatusEffect>();
  effect->type = type;
  effect->value = 1;
  fields.Read("value", effect->value);
  fields.Read("secondaryValue", effect->secondaryValue);
  fields.Read("isNumeric", effect->isNumeric);
  fields.Read("decreasesTimeType", effect->decreasesTimeType);
  fields.Read("displayName", effect->displayName);
  fields.Read("animatorControllerToApplyToEnemyIfReacted", effect->animatorControllerToApplyToEnemyIfReacted);
  ReadPicture(fields, "overrideSprite", effect->overrideSprite);
  fields.With("possibleAttacks", [&](const OrderedJson& value) {
    effect->possibleAttacks = ReadCandidates(owner, value, resolver, shared);
  });
  // A single attack goes through the list reader as an array of one. Each entry yields exactly one
  // candidate or throws, so front() has something to return.
  fields.With("possibleAttack", [&](const OrderedJson& value) {
    effect->possibleAttack = ReadCandidates(owner, OrderedJson::array({value}), resolver, shared).front();
  });
  ReadNames(fields, "enemyScriptsRelated", effect->enemyScriptsRelated, resolver);
  fields.Done();
  StatusEffectIcon::Dress(*effect, shared.statusSprites);
  return root;
}

void ReadStatusTemplates(Fields& fields, const char* key, const std::string& owner,
                         std::vector<engine::Ref<engine::GameObject>>& into, Resolver& resolver, const Shared& shared) {
  fields.With(key, [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      into.emplace_back(ReadStatusTemplate(owner, entry, resolver, shared));
    });
  });
}

// Keys the file leaves out keep the defaults of Enemy::Attack. The step is held by shared_ptr from
// the start, so a resolver can share ownership and fill in its prefabs after this function has
// returned.
std::shared_ptr<Enemy::Attack> ReadStep(const std::string& owner, const OrderedJson& json, Resolver& resolver,
                                        const Shared& shared) {
  auto step = std::make_shared<Enemy::Attack>();
  Fields fields(json);
  fields.Read("target", step->target);
  fields.Read("type", step->type);
  fields.Read("startingDescription", step->startingDescription);
  fields.Read("description", step->description);
  fields.Read("reactionary", step->reactionary);
  ReadPicture(fields, "sprite", step->sprite);
  fields.ReadVector("powerRange", step->powerRange);
  fields.Read("currentPower", step->currentPower);
  fields.Read("powerIsSet", step->powerIsSet);
  fields.Read("animator", step->animator);
  // Templates by name (summons, curses), or a status effect written out where it is given.
  fields.With("prefabs", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      if (entry.is_object()) {
        step->prefabs.emplace_back(ReadStatusTemplate(owner, entry, resolver, shared));
        return;
      }
      // A named prefab reserves its slot now and is filled in later, which keeps the order of the
      // file. With a name first and a written-out effect second, slot 0 is null until the resolver
      // runs, while slot 1 is set at once. The resolver stores the index because later entries may
      // move the vector's storage. A name that is not found leaves its slot null.
      const size_t at = step->prefabs.size();
      step->prefabs.emplace_back();
      resolver.push_back([step, at, name = entry.get<std::string>()](const Loaded& loaded) {
        step->prefabs[at] = Find(loaded, name);
      });
    });
  });
  fields.Read("isNumeric", step->isNumeric);
  fields.Read("hideIntention", step->hideIntention);
  fields.Read("ignoreScaling", step->ignoreScaling);
  fields.Read("attackAnimation", step->attackAnimation);
  fields.Done();
  return step;
}

Enemy::Candidates ReadCandidates(const std::string& owner, const OrderedJson& list, Resolver& resolver,
                                 const Shared& shared) {
  Enemy::Candidates candidates;
  Fields::Each(list, [&](const OrderedJson& entry, size_t) {
    // Held by pointer, so the reference to skipIfEnemyExists that ReadNames keeps stays good when
    // the list of candidates grows.
    auto candidate = std::make_shared<Enemy::PossibleAttack>();
    Fields fields(entry);
    fields.Read("alwaysConsiderFirst", candidate->alwaysConsiderFirst);
    ReadNames(fields, "skipIfEnemyExists", candidate->skipIfEnemyExists, resolver);
    fields.With("attacks", [&](const OrderedJson& value) {
      Fields::Each(value, [&](const OrderedJson& step, size_t) {
        candidate->attacks.push_back(ReadStep(owner, step, resolver, shared));
      });
    });
    // SetIntention gives two values a special role: a candidate with coolDown 999 is taken as soon
    // as its currentCoolDown is 0, and a coolDown of -999 is never copied into currentCoolDown.
    fields.Read("coolDown", candidate->coolDown);
    // A value here delays the first use: with 2, the candidate is counted down on two choices and
    // becomes eligible on the third.
    fields.Read("currentCoolDown", candidate->currentCoolDown);
    fields.Done();
    candidates.push_back(candidate);
  });
  return candidates;
}

void ReadSwaps(Fields& fields, Enemy& enemy, Resolver& resolver) {
  fields.With("enemySwaps", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      Fields swap(entry);
      Enemy::EnemySwap read;
      swap.Read("statusMigrationStyle", read.statusMigrationStyle);
      swap.Read("condition", read.condition);
      swap.Read("doParticles", read.doParticles);
      // enemySwaps holds its entries by value and grows with each one, so the callback keeps the
      // index and looks the entry up when it runs. The index is the current size because `read` is
      // pushed after this, once its record is complete. A template without an Enemy component
      // leaves newEnemy null.
      const size_t at = enemy.enemySwaps.size();
      ReadName(swap, "newEnemy", [&enemy, at](engine::GameObject& form) {
        enemy.enemySwaps[at].newEnemy = form.GetComponent<Enemy>();
      }, resolver);
      swap.Done();
      enemy.enemySwaps.push_back(read);
    });
  });
}

void ReadOutfits(Fields& fields, Enemy& enemy) {
  fields.With("alternateOutfitAnimators", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      Fields outfit(entry);
      Enemy::AlternateOutfitAnimator read;
      outfit.Read("type", read.type);
      outfit.Read("value", read.value);
      outfit.Read("animator", read.animator);
      outfit.Done();
      enemy.alternateOutfitAnimators.push_back(read);
    });
  });
}

void ReadDeathEffects(Fields& fields, Enemy& enemy, Resolver& resolver) {
  fields.With("onDeathEffects", [&](const OrderedJson& value) {
    // Sized in one step before the entries are read: ReadNames keeps a reference to each objs
    // list, and a vector growing entry by entry would move the earlier lists away from under it.
    enemy.onDeathEffects.resize(Fields::List(value).size());
    Fields::Each(value, [&](const OrderedJson& entry, size_t i) {
      Fields effect(entry);
      effect.Read("type", enemy.onDeathEffects[i].type);
      ReadNames(effect, "objs", enemy.onDeathEffects[i].objs, resolver);
      effect.Done();
    });
  });
}

// Both ways of writing may be mixed in one list: "cowardly" alone, or an object with type and
// value, such as {"type": "blocking", "value": 3}.
void ReadProperties(Fields& fields, Enemy& enemy) {
  fields.With("enemyProperties", [&](const OrderedJson& value) {
    for (const auto& entry : Fields::List(value)) {
      if (!entry.is_object()) {  // a bare name is a property of value 0
        enemy.AddProperty(ReadEnum<Enemy::EnemyProperty::Type>(entry));
        continue;
      }
      Fields property(entry);
      Enemy::EnemyProperty read;
      property.Read("type", read.type);
      property.Read("value", read.value);
      property.Done();
      enemy.enemyProperties.push_back(read);
    }
  });
}

/// The authored callbacks an enemy's death may run, by name.
void ReadOnDeath(Fields& fields, Enemy& enemy) {
  fields.With("onDeath", [&](const OrderedJson& value) {
    for (const auto& entry : Fields::List(value)) {
      const auto name = entry.get<std::string>();
      // An unknown name is an error instead of being ignored, so a misspelt callback rejects the
      // file rather than giving an enemy whose death does less than was written.
      if (name != "EndCombatAbruptly") throw std::invalid_argument("no death callback named \"" + name + "\"");
      // The dying enemy arrives as an argument. Capturing `enemy` would tie the callback to the
      // template, while it has to act on the copy that fights.
      enemy.onDeath.emplace_back([](Enemy& dying) { dying.EndCombatAbruptly(); });
    }
  });
}

/// The fields of the Enemy record itself.
void ReadEnemy(Fields& fields, Enemy& enemy, Resolver& resolver, const Shared& shared) {
  // Status effect templates get their names from this, so the root object must already carry its
  // name when ReadEnemy is called.
  const std::string owner = enemy.gameObject().name;
  ReadPicture(fields, "attackSprite", enemy.attackSprite);
  ReadPicture(fields, "blockSprite", enemy.blockSprite);
  ReadOnDeath(fields, enemy);
  fields.Read("ignoreOrderAndAlwaysDoActionsInOrder", enemy.ignoreOrderAndAlwaysDoActionsInOrder);
  ReadStatusTemplates(fields, "statusEffectsToStartWithPrefabs", owner, enemy.statusEffectsToStartWithPrefabs, resolver,
                      shared);
  ReadStatusTemplates(fields, "statusEffectsToGainEachTurnPrefabs", owner, enemy.statusEffectsToGainEachTurnPrefabs,
                      resolver, shared);
  fields.With("conditionsForCreateEncounter", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      enemy.conditionsForCreateEncounter.push_back(ReadMetaProgressCondition(entry));
    });
  });
  ReadName(fields, "objectToCreateOnEncounter", [&enemy](engine::GameObject& t) { enemy.objectToCreateOnEncounter = &t; },
           resolver);
  fields.Read("metaProgressMarkerOnMeeting", enemy.metaProgressMarkerOnMeeting);
  fields.Read("metaProgressMarkerOnDefeating", enemy.metaProgressMarkerOnDefeating);
  fields.Read("isPet", enemy.isPet);
  fields.ReadEnums("validForCharacters", enemy.validForCharacters);
  fields.Read("isShadow", enemy.isShadow);
  ReadName(fields, "rat2", [&enemy](engine::GameObject& form) { enemy.rat2 = form.GetComponent<Enemy>(); }, resolver);
  ReadSwaps(fields, enemy, resolver);
  ReadOutfits(fields, enemy);
  fields.Read("goldHeld", enemy.goldHeld);
  fields.ReadRecords("combattEffects", enemy.combattEffects, ItemTemplateReader::ReadCombattEffect);
  fields.Read("health", enemy.health);
  fields.Read("xp", enemy.xp);
  ReadDeathEffects(fields, enemy, resolver);
  fields.With("possibleAttacks", [&](const OrderedJson& value) {
    enemy.possibleAttacks = ReadCandidates(owner, value, resolver, shared);
  });
  fields.Read("alternateName", enemy.alternateName);
  fields.Read("defaultAnimator", enemy.defaultAnimator);
  fields.Read("alternateAnimator", enemy.alternateAnimator);
  fields.With("alternatePossibleAttacks", [&](const OrderedJson& value) {
    enemy.alternatePossibleAttacks = ReadCandidates(owner, value, resolver, shared);
  });
  fields.With("rewardItems", [&](const OrderedJson& value) {
    // The names are looked up later, so items are found among the engine's templates as well as in
    // this load. A template without an Item2 adds no reward, and neither does a name that is not
    // found.
    resolver.push_back([&enemy, names = value.get<std::vector<std::string>>()](const Loaded& loaded) {
      for (const auto& name : names) {
        engine::GameObject* item = Find(loaded, name);
        if (Item2* reward = item ? item->GetComponent<Item2>() : nullptr) enemy.rewardItems.emplace_back(reward);
      }
    });
  });
  fields.Read("displayDesc", enemy.displayDesc);
  ReadPictures(fields, "intentionSprites", enemy.intentionSprites);
  ReadProperties(fields, enemy);
  fields.Read("setHealthToStats", enemy.setHealthToStats);
  fields.Read("deathAbruptlyEndsCombat", enemy.deathAbruptlyEndsCombat);
}

/// One intention icon: its preview, a picture and its number, lifted over the enemy's health line.
engine::GameObject* IntentionIconTemplate() {
  constexpr engine::Vector2 kSize{48, 48};
  constexpr engine::Vector2 kAbove{0, 150};
  engine::GameObject* root = engine::Templates::Create("EnemyIntent");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(kSize);
  auto* preview = root->AddComponent<EnemyActionPreview>();
  const auto part = [&](const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, &root->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(kSize);
    rect->SetAnchoredPosition(kAbove);
    return go;
  };
  engine::GameObject* image = part("Image");
  image->AddComponent<engine::Image>()->raycastTarget = false;
  // Mirroring acts on the image's own transform. As the number is its sibling and not its child,
  // the digits are not flipped with it.
  preview->imageTrans = &image->transform();
  auto* number = part("Power")->AddComponent<engine::TextLabel>();
  number->fontSize = 26;
  number->alignment = engine::TextAlignment::Center;
  number->raycastTarget = false;
  return root;
}

/// The burst shown when the enemy turns into another form.
engine::GameObject* TransformParticles(engine::Transform& parent) {
  engine::GameObject* go = engine::GameObject::Create("TransformParticles", &parent);
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.6f;
  particles->main.startLifetime = 0.6f;
  particles->main.startSpeed = 3;
  particles->main.startSize = 0.15f;
  particles->main.startColor = {1, 0.85f, 0.45f, 1};
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {engine::ParticleSystem::Burst{0, 40, 1, 0.01f}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  particles->sortingOrder = 5;
  // Inactive in the template, so a copy of the enemy does not show the burst as soon as it is
  // created.
  go->SetActive(false);
  return go;
}

Shared ReadShared() {
  Shared shared;
  shared.intentionIcon = IntentionIconTemplate();
  shared.statusSprites = StatusEffectIcon::ReadSprites();
  // The result of reading this file is dropped, so loading goes on without it; pictures that were
  // not read stay null unless an enemy's own file supplies them.
  const auto file = engine::Application::contentPath() / "combat" / "Enemy defaults.json";
  (void)engine::ReadJsonFile(file, "Enemy defaults", [&](const OrderedJson& json) {
    Fields fields(json);
    ReadPicture(fields, "attackSprite", shared.attackSprite);
    ReadPicture(fields, "blockSprite", shared.blockSprite);
    ReadPictures(fields, "intentionSprites", shared.intentionSprites);
    fields.Done();
  });
  return shared;
}

/// The template of one file: the enemy on its root with its box collider; below it the figure
/// (its position animator moves the picture for attacks, hurts and deaths, its sprite animator
/// idles), its status display and its intention holder. Nothing is kept unless the whole file reads.
engine::GameObject* ReadTemplate(const OrderedJson& json, const Loaded& loaded, const Shared& shared,
                                 engine::GameObject& statusEffectTemplate, Resolver& resolver) {
  Fields fields(json);
  std::string name;
  fields.Read("name", name);
  // Both checks on the name come before the enemy's template is made. The name must be unique
  // because `loaded` is keyed by it and other files refer to the enemy through it.
  if (name.empty()) throw std::invalid_argument("an enemy needs a \"name\"");
  if (loaded.contains(name)) throw std::invalid_argument("another file already defines \"" + name + "\"");
  engine::Vector2 collider{1, 1};
  fields.ReadVector("collider", collider);
  // A file without a sprite key gets its picture from its name: "Rat" leads to "enemies/Rat".
  std::string sprite = "enemies/" + name;
  fields.Read("sprite", sprite);
  std::string figureController = "EnemyFigure";
  fields.Read("animator", figureController);

  engine::GameObject* root = engine::Templates::Create(name);
  // Resolvers of this file are gathered apart from the rest. They hold references into the enemy
  // being built, so after a failure they must vanish with it; had they been added to `resolver`
  // directly, LoadAll would later write into a discarded object.
  Resolver own;
  try {
    root->tag = "InteractiveVisual";
    root->AddComponent<engine::BoxCollider2D>()->SetSize(collider);
    auto* enemy = root->AddComponent<Enemy>();
    // The shared defaults go in before ReadEnemy, which overwrites just what the file names. In
    // the other order they would wipe out the file's own pictures.
    enemy->attackSprite = shared.attackSprite;
    enemy->blockSprite = shared.blockSprite;
    enemy->intentionSprites = shared.intentionSprites;
    enemy->enemyIntentPrefab = shared.intentionIcon;
    ReadEnemy(fields, *enemy, own, shared);
    fields.Done();

    engine::GameObject* position = engine::GameObject::Create("Position", &root->transform());
    enemy->positionAnimator = position->AddComponent<engine::Animator>();
    enemy->positionAnimator->SetController(engine::AnimationLibrary::current().Controller("EnemyPosition"));
    engine::GameObject* figure = engine::GameObject::Create("Figure", &position->transform());
    figure->AddComponent<engine::SpriteRenderer>()->sprite = PixelArtSprites::Get(sprite);
    enemy->spriteAnimatorController = figureController;
    // Runs after ReadEnemy, which may have set defaultAnimator. SetIntention returns to this
    // controller after a temporary attack list and skips that change when the name is empty, so
    // the fallback gives it a name to return to.
    if (enemy->defaultAnimator.empty()) enemy->defaultAnimator = figureController;
    enemy->spriteAnimator = figure->AddComponent<engine::Animator>();
    enemy->spriteAnimator->SetController(engine::AnimationLibrary::current().Controller(figureController));
    enemy->spriteAnimator->SetEnabled(false);  // each enemy starts idling a moment after its start
    // One burst serves the template however many swaps ask for it, since the second test fails
    // once it exists.
    for (const auto& swap : enemy->enemySwaps) {
      if (swap.doParticles && !enemy->transformParticles) enemy->transformParticles = TransformParticles(root->transform());
    }

    engine::GameObject* display = engine::GameObject::Create("Stats", &root->transform());
    auto* status = display->AddComponent<Status>();
    status->parent = root;
    status->statusEffects = &engine::GameObject::Create("StatusEffects", &display->transform())->transform();
    status->statusEffectPrefab = &statusEffectTemplate;
    enemy->stats = status;
    enemy->enemyIntentParent = &engine::GameObject::Create("Intentions", &root->transform())->transform();
  } catch (...) {
    // The half-built template is removed before the exception goes on to the folder reader, which
    // logs the file and carries on with the next.
    engine::Templates::Discard(root);
    throw;
  }
  resolver.insert(resolver.end(), own.begin(), own.end());
  return root;
}

}  // namespace

std::filesystem::path EnemyCatalogue::DefinitionsFolder() { return engine::Application::contentPath() / "enemies"; }

std::shared_ptr<Enemy::PossibleAttack> EnemyCatalogue::ReadPossibleAttack(const std::string& owner,
                                                                         const OrderedJson& json) {
  Resolver resolver;
  Shared shared;  // a treat shows no intention; a status it writes out still gets its picture
  shared.statusSprites = StatusEffectIcon::ReadSprites();
  Enemy::Candidates read = ReadCandidates(owner, OrderedJson::array({json}), resolver, shared);
  // Names are settled at once, while `read` still owns the records the resolvers refer to. The
  // empty map means no folder enemies are known, so Find falls through to the engine's templates.
  for (const auto& resolve : resolver) resolve({});
  return read.front();
}

std::vector<engine::GameObject*> EnemyCatalogue::LoadAll(const std::filesystem::path& folder) {
  const Shared shared = ReadShared();
  engine::GameObject* statusEffectTemplate = engine::Templates::Create("EnemyStatusEffect");
  StatusEffectIcon::Dress(*statusEffectTemplate->AddComponent<StatusEffect>(), shared.statusSprites);
  std::vector<engine::GameObject*> enemies;
  Loaded loaded;
  Resolver resolver;
  engine::ReadJsonFolder(folder, "Enemy definition", [&](const OrderedJson& json) {
    engine::GameObject* root = ReadTemplate(json, loaded, shared, *statusEffectTemplate, resolver);
    enemies.push_back(root);
    // Entered after the template is complete, so a file that throws in ReadTemplate appears in
    // neither list, and its name is free for a later file.
    loaded[root->name] = root;
  });
  // Runs after the whole folder was read. If Ant.json, read first, summons a Wolf from Wolf.json,
  // `loaded` has no Wolf while Ant is read, but has one here. Resolving inside the callback would
  // report such names as missing.
  for (const auto& resolve : resolver) resolve(loaded);
  return enemies;
}
