#pragma once
// The town's cast: the townspeople with a name, a portrait and a story, authored one a file
// under content/townspeople/ with the fields of a townsperson:
//   "name", "position": [x, y], "sprite", "portraitSprite", "voicePitch", "speed",
//   "feetOffset": [x, y], "characterName" (a hero, "Any" for ordinary people),
//   "defaultDialogueGraph", "randomlySelectedDialogueGraphs": [graph names],
//   "alternateDialogueGraphs": [{"graph", "forcedConversation", "cannotBeReplayed",
//       "conditions": [meta-progress conditions]}],
//   "homeStructureType" (a structure template's name), "radius", "validPhases": [phases],
//   "phase" (the starting one), "canTeleport", "canViewCard",
//   "shopKeeper" (as a town template's: the shop its conversations open),
//   "giftReceiver" {"giftActions": [{"giftName" (an item's name or "any"), "responseText" (a
//       key), "markers": [markers to set], "emote"}], "noResponseText" (a key)}: the item picked
//       in the storage during a conversation with the person is answered when it ends
// Graphs are found by name among content/conversations/. A file that does not read (an unknown
// key, phase, hero, marker or graph) is refused with its file and key, and that person stays
// away.
#include <vector>

#include "platform/core/game_object.h"
#include "town_people/town_walker_parts.h"

namespace TownspeopleCast {

/// Places every authored townsperson under `parent`.
std::vector<engine::GameObject*> Place(engine::Transform* parent, const TownWalkerParts::TownspersonLook& look);

}  // namespace TownspeopleCast
