/*
 * Finds what stands nearest to the speaking townsperson and compares its display name with that of
 * a template. Both Holds methods take the same path: get the speaker, rescan into the type's
 * static cache if ScanCache::Stale says so, then let IsOfKind judge the cached object. The scan
 * ignores the asked kind, so a nearer object of another kind makes the test fail even when one of
 * the asked kind is also in range.
 */
#include "town_people/conditions/check_surroundings.h"

#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "town/overworld_structure.h"
#include "town_people/conditions/dialogue_template_names.h"
#include "town_people/conditions/scan_cache.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

namespace {

constexpr float kNearest = 6;
constexpr float kTurnDelay = 0.5f;

Overworld_NPC* Speaker() {
  return Overworld_ConversationManager::main ? Overworld_ConversationManager::main->currentNPCSpeaker.get() : nullptr;
}

/// The candidate strictly nearest to the speaker in the plane, closer than 6; the earlier on ties.
template <class Candidates, class ObjectOf>
engine::GameObject* Nearest(const Overworld_NPC& speaker, const Candidates& candidates, ObjectOf objectOf) {
  const engine::Vector3 at = speaker.transform().position();
  engine::GameObject* best = nullptr;
  // Starting at the limit lets one strict comparison do both jobs: with distances 7, 4 and 4, the
  // 7 fails against 6, the first 4 is taken and the second does not beat it.
  float bestDistance = kNearest;
  for (auto* candidate : candidates) {
    engine::GameObject* object = objectOf(candidate);
    if (!object) continue;
    const engine::Vector3 p = object->transform().position();
    const float distance = engine::Vector2::Distance({p.x, p.y}, {at.x, at.y});
    if (distance < bestDistance) {
      bestDistance = distance;
      best = object;
    }
  }
  return best;
}

bool IsOfKind(Overworld_NPC& speaker, const engine::Ref<engine::GameObject>& cached, const engine::Ref<engine::GameObject>& kind) {
  // An empty cache or an empty kind never matches. FaceTowards is reached only on a match, so a
  // failed test does not turn the speaker.
  if (!cached || !kind || Item2::GetDisplayName(cached->name) != Item2::GetDisplayName(kind->name)) return false;
  speaker.FaceTowards(cached->transform().position(), kTurnDelay);
  return true;
}

engine::Ref<engine::GameObject> ReadTemplate(const engine::OrderedJson& json, const char* key) {
  engine::Ref<engine::GameObject> found;
  authored::Fields fields(json);
  fields.With(key, [&](const engine::OrderedJson& name) { found = &DialogueTemplateNames::Template(name); });
  fields.Done();
  return found;
}

}  // namespace

std::unique_ptr<CheckSurroundings> CheckSurroundings::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckSurroundings>();
  condition->structure = ReadTemplate(json, "structure");
  return condition;
}

bool CheckSurroundings::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  Overworld_NPC* speaker = Speaker();
  // Leaving before Stale keeps lastCheckTime untouched. Stale stamps the time whenever it returns
  // true, so a scan has to follow it.
  if (!speaker) return false;
  if (ScanCache::Stale(lastCheckTime, !closestStructure)) {
    closestStructure = Nearest(*speaker, Overworld_Structure::structures,
                               [](Overworld_Structure* s) { return &s->gameObject(); });
  }
  return IsOfKind(*speaker, closestStructure, structure);
}

std::unique_ptr<CheckSurroundingsNPCs> CheckSurroundingsNPCs::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckSurroundingsNPCs>();
  condition->NPCtoCheck = ReadTemplate(json, "NPCtoCheck");
  return condition;
}

bool CheckSurroundingsNPCs::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  Overworld_NPC* speaker = Speaker();
  if (!speaker) return false;
  if (ScanCache::Stale(lastCheckTime, !closestNPC)) {
    // Townspeople with canViewCard off become null, which Nearest skips, so one farther away can
    // be chosen instead.
    closestNPC = Nearest(*speaker, Overworld_NPC::npcs,
                         [](Overworld_NPC* npc) { return npc->canViewCard ? &npc->gameObject() : nullptr; });
  }
  return IsOfKind(*speaker, closestNPC, NPCtoCheck);
}
