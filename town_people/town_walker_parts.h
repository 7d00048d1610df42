#pragma once
// What every town walker's template is made of, townsperson or avatar: a body that physics
// stops at walls (on the walkers' layer, so that walkers do not block the walk graph), the path
// follower with its path requester and goal marker, and for townspeople the interactable the
// hero picks them by, the highlight circle, the exclamation mark and the wreck burst.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

class Overworld_FollowAStarPath;
class Overworld_NPC;

namespace TownWalkerParts {

/// The collision layer of town walkers.
inline constexpr int kWalkerLayer = 8;

/// The look every townsperson shares, authored in content/town_people/town.json.
struct TownspersonLook {
  engine::SpritePtr highlight, exclamationConversation, exclamationResearch;
  engine::Color wreckColour = engine::Color::white();
};

/// Body, feet collider and follower (speed in units a second) with its goal marker as a child.
Overworld_FollowAStarPath& AddWalker(engine::GameObject& walker, float speed, engine::Vector2 feet);

/// The townsperson, its interactable (the pad's A walks the hero up to it), highlight circle,
/// exclamation mark and wreck burst.
Overworld_NPC& AddTownsperson(engine::GameObject& person, Overworld_FollowAStarPath& walker, const TownspersonLook& look);

/// The look as content/town_people/town.json authors it; an unknown key is refused.
TownspersonLook ReadLook(const engine::OrderedJson& json);

}  // namespace TownWalkerParts
