#pragma once
// The random townspeople's kinds, authored under content/town_people/townspeople/ (one kind a
// file), with the outfit pool of content/town_people/outfits/, and the install that puts the
// townspeople manager with them into the town.
#include <vector>

#include "platform/core/game_object.h"
#include "town_people/town_walker_parts.h"

class OVerworld_NPCManager;

namespace TownspeopleTemplates {

/// A template for each authored kind: a walker dressed by a costume selector, with its four
/// layers and an interactable the hero picks it by. A refused file is logged and left out.
std::vector<engine::GameObject*> LoadKinds(const TownWalkerParts::TownspersonLook& look);

/// Makes the townspeople manager, with the kinds and the outfit pool, parenting the townspeople
/// it spawns under `npcParent`.
OVerworld_NPCManager& InstallNPCManager(engine::Transform* npcParent, const TownWalkerParts::TownspersonLook& look);

}  // namespace TownspeopleTemplates
