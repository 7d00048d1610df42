// TownspeopleTemplates: random townspeople from their authored kinds.
#include "town_people/townspeople_templates.h"

#include <algorithm>
#include <string>

#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/templates.h"
#include "platform/json/json_folder.h"
#include "platform/render/sprite_renderer.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/npc_phase_names.h"
#include "town_people/npc_outfit.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_costume_selector.h"
#include "town_people/overworld_npc_manager.h"
#include "town_people/town_walker_parts.h"

namespace {

using engine::GameObject;

// Makes a child object of the person to carry one sprite and returns only its renderer, which the
// costume selector keeps. The object itself is reached through the person's transform.
engine::SpriteRenderer* Layer(GameObject& person, const char* name) {
  GameObject* layer = GameObject::Create(name, &person.transform());
  return layer->AddComponent<engine::SpriteRenderer>();
}

// Reads the whole file into locals first and builds the template afterwards, so a throw while
// reading leaves no half-made template behind.
TownspeopleTemplates::Kind ReadKind(const engine::OrderedJson& json, const TownWalkerParts::TownspersonLook& look) {
  std::string name;
  float speed = 1.5f, voicePitch = 1;
  engine::Vector2 feet;
  Overworld_NPC::Phase phase = Overworld_NPC::Phase::Idle;
  int numberUnlocked = 0;
  authored::Fields fields(json);
  fields.Read("name", name);
  fields.Read("speed", speed);
  fields.Read("voicePitch", voicePitch);
  fields.ReadVector("feetOffset", feet);
  fields.Read("phase", phase);
  fields.Read("numberUnlocked", numberUnlocked);
  fields.Done();
  if (name.empty()) throw std::invalid_argument("a townsperson kind needs a name");

  GameObject* person = engine::Templates::Create(name);
  auto* selector = person->AddComponent<Overworld_NPC_CostumeSelector>();
  selector->body = Layer(*person, "Body");
  selector->head = Layer(*person, "Head");
  selector->arms = Layer(*person, "Arms");
  selector->hat = Layer(*person, "Hat");
  // The walker has to exist before the townsperson part, which is handed a reference to it.
  Overworld_FollowAStarPath& walker = TownWalkerParts::AddWalker(*person, speed, feet);
  Overworld_NPC& npc = TownWalkerParts::AddTownsperson(*person, walker, look);
  npc.isRandomNPC = true;
  npc.voicePitch = voicePitch;
  npc.startingPhase = phase;
  return {person, numberUnlocked};
}

/// Records the kinds a slot has never met, so that they may walk out of its houses.
void RecordNewKinds(const std::vector<TownspeopleTemplates::Kind>& kinds) {
  // Without a current save manager nothing is recorded, so it must be set before the townspeople
  // manager is installed.
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  for (const auto& kind : kinds) {
    // Both sides are compared as display names, and the display name is also what gets stored.
    const std::string name = Item2::GetDisplayName(kind.prefab->name);
    const bool known = std::any_of(meta->nPCsUnlocked.begin(), meta->nPCsUnlocked.end(),
                                   [&](const auto& record) { return Item2::GetDisplayName(record.npcName) == name; });
    // A kind authored with 3 is stored as {name, 3, 0}. On the next install that record is found
    // and left alone, so a later change to the authored count does not reach this slot. A kind
    // with 0 gets no record. The search runs over the growing list, so a second kind with the same
    // display name adds nothing.
    if (!known && kind.numberUnlocked > 0) meta->nPCsUnlocked.push_back({name, kind.numberUnlocked, 0});
  }
}

}  // namespace

namespace TownspeopleTemplates {

std::vector<Kind> LoadKinds(const TownWalkerParts::TownspersonLook& look) {
  std::vector<Kind> kinds;
  // A throw from ReadKind comes before push_back, so a refused kind never enters the list.
  engine::ReadJsonFolder(engine::Application::contentPath() / "town_people" / "townspeople", "Townsperson kind",
                         [&](const engine::OrderedJson& document) { kinds.push_back(ReadKind(document, look)); });
  return kinds;
}

OVerworld_NPCManager& InstallNPCManager(engine::Transform* npcParent, const TownWalkerParts::TownspersonLook& look) {
  auto* manager = GameObject::Create("NPC Manager")->AddComponent<OVerworld_NPCManager>();
  manager->npcTransform = npcParent;
  manager->outfits = npcOutfit::LoadFolder(engine::Application::contentPath() / "town_people" / "outfits");
  const std::vector<Kind> kinds = LoadKinds(look);
  // Kinds with a count of 0 are handed to the manager too; the count matters only for the record
  // made below.
  for (const Kind& kind : kinds) manager->npcPrefabs.emplace_back(kind.prefab);
  RecordNewKinds(kinds);
  return *manager;
}

}  // namespace TownspeopleTemplates
