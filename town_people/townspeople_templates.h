#pragma once
// The random townspeople's kinds, authored under content/town_people/townspeople/ (one kind a
// file), with the outfit pool of content/town_people/outfits/, and the install that puts the
// townspeople manager with them into the town. A kind's file holds "name", "speed",
// "voicePitch", "feetOffset", "phase" (the one it starts in; "LeaveBuilding" walks it out of
// its spawner's building) and "numberUnlocked": how many of the kind a town starts with.
#include <vector>

#include "platform/core/game_object.h"
#include "town_people/town_walker_parts.h"

class OVerworld_NPCManager;

namespace TownspeopleTemplates {

struct Kind {
  engine::GameObject* prefab = nullptr;
  int numberUnlocked = 0;
};

/// A template for each authored kind: a walker dressed by a costume selector, with its four
/// layers and an interactable the hero picks it by. A refused file is logged and left out.
std::vector<Kind> LoadKinds(const TownWalkerParts::TownspersonLook& look);

/// Makes the townspeople manager, with the kinds and the outfit pool, parenting the townspeople
/// it spawns under `npcParent`. A kind the slot's progress has no ticket record for gets one with
/// its authored count: a new town's store is where random townspeople are unlocked.
OVerworld_NPCManager& InstallNPCManager(engine::Transform* npcParent, const TownWalkerParts::TownspersonLook& look);

}  // namespace TownspeopleTemplates
