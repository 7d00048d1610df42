/*
 * Chooses random townspeople and clothes, holding each kind to a limit worked out from its record
 * in the meta progress. SpawnAnyNPC only reads the live count; UseNPCTicket is what changes it, so
 * a spawn whose ticket is not taken does not count against the limit. Records and templates are
 * matched by display name. Clothes go from the pool through AssignOutFit to the selector's
 * SetOutfit.
 */
#include "town_people/overworld_npc_manager.h"

#include <algorithm>

#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/overworld_npc_costume_selector.h"

void OVerworld_NPCManager::Awake() {
  main = this;
  // The townspeople of the scene take their tickets again as they are enabled.
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->ResetNPCTickets();
}

void OVerworld_NPCManager::UseNPCTicket(const std::string& npcName, int numberToUse) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  const std::string kind = Item2::GetDisplayName(npcName);
  for (auto& record : meta->nPCsUnlocked) {
    if (Item2::GetDisplayName(record.npcName) == kind) {
      // A plain sum with no bounds; the limit is applied only where random people are chosen.
      record.numberSpawned += numberToUse;
      return;
    }
  }
  meta->nPCsUnlocked.push_back({kind, 1, numberToUse});
}

engine::GameObject* OVerworld_NPCManager::GetNPCPrefab(const std::string& npcName) const {
  const std::string kind = Item2::GetDisplayName(npcName);
  for (const auto& prefab : npcPrefabs) {
    if (prefab && Item2::GetDisplayName(prefab->name) == kind) return prefab.get();
  }
  return nullptr;
}

engine::GameObject* OVerworld_NPCManager::SpawnAnyNPC(engine::Vector2 position, const std::vector<std::string>&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return nullptr;
  std::vector<engine::GameObject*> candidates;
  for (const auto& record : meta->nPCsUnlocked) {
    // Random spawning lets half of the unlocked count walk at once; a lone unlocked person is
    // someone in particular, never a random passer-by.
    const int limit = std::max(1, record.numberUnlocked / 2);
    // With 5 unlocked the limit is 2, so a third is refused while two are counted; with 2 or 3
    // unlocked it is 1.
    if (record.numberSpawned >= limit || record.numberUnlocked == 1) continue;
    if (engine::GameObject* prefab = GetNPCPrefab(record.npcName)) candidates.push_back(prefab);
  }
  if (candidates.empty()) return nullptr;
  // A record adds at most one candidate, so the draw is even between kinds: one with 10 unlocked
  // is no likelier than one with 2.
  engine::GameObject* chosen = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
  return engine::Instantiate(*chosen, {position.x, position.y, 0}, 0, npcTransform.get());
}

npcOutfitPtr OVerworld_NPCManager::GetOutfitOfType(npcOutfit::Type type) const {
  std::vector<npcOutfitPtr> ofType;
  for (const auto& part : outfits) {
    if (part && part->type == type) ofType.push_back(part);
  }
  if (ofType.empty()) return nullptr;
  return ofType[size_t(engine::Random::Range(0, int(ofType.size())))];
}

void OVerworld_NPCManager::AssignOutFit(engine::GameObject& npc) const {
  auto* selector = npc.GetComponentInChildren<Overworld_NPC_CostumeSelector>();
  if (!selector) return;
  std::vector<npcOutfitPtr> drawn;
  auto draw = [&](npcOutfit::Type type) {
    // An empty pool for a type adds nothing, so no null part reaches the selector.
    if (npcOutfitPtr part = GetOutfitOfType(type)) drawn.push_back(std::move(part));
  };
  draw(npcOutfit::Type::Body);
  draw(npcOutfit::Type::Head);
  if (engine::Random::Range(0, 2) == 0) draw(npcOutfit::Type::Hat);
  draw(npcOutfit::Type::Arms);
  // The drawn parts are only an offer: SetOutfit passes over those whose type is already worn.
  selector->SetOutfit(drawn);
}
