/*
 * Assembles walkers from components in two layers. AddWalker gives any object a body, a collider
 * at its feet and a path follower. AddTownsperson then builds on that follower, sharing its target
 * and foot offset, and adds what the hero sees and uses. ReadLook supplies the sprites and colour
 * that the townspeople share.
 */
#include "town_people/town_walker_parts.h"

#include <vector>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "platform/pathfinding/path_requester.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/fade_on_distance.h"
#include "presentation/hide_on_build_mode.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"

namespace TownWalkerParts {

using engine::GameObject;

Overworld_FollowAStarPath& AddWalker(GameObject& walker, float speed, engine::Vector2 feet) {
  walker.layer = kWalkerLayer;
  auto* body = walker.AddComponent<engine::Rigidbody2D>();
  // The town is seen from above, so gravity would drag walkers down the map.
  body->gravityScale = 0;
  body->drag = 8;  // a shove or a knock slides to rest
  auto* collider = walker.AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(0.3f);
  // The circle sits at the feet: with an offset of (0, -0.4) and radius 0.3 it covers y from -0.7
  // to -0.1 around the origin, leaving the upper body free to overlap walls.
  collider->SetOffset(feet);
  walker.AddComponent<engine::PathRequester>();
  auto* follower = walker.AddComponent<Overworld_FollowAStarPath>();
  follower->speed = speed;
  follower->offset = feet;
  // The marker starts as a child and so moves with the walker; a caller that needs a goal fixed in
  // the world has to replace it, as the avatar does.
  follower->target = &GameObject::Create("Target", &walker.transform())->transform();
  return *follower;
}

namespace {

GameObject& SpriteChild(GameObject& parent, const char* name, const engine::SpritePtr& sprite, engine::Vector3 at, int order) {
  GameObject* child = GameObject::Create(name, &parent.transform());
  child->transform().SetLocalPosition(at);
  auto* renderer = child->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = order;
  return *child;
}

}  // namespace

// The walker must be the follower AddWalker made on this same person, as its target and offset are
// reused here.
Overworld_NPC& AddTownsperson(GameObject& person, Overworld_FollowAStarPath& walker, const TownspersonLook& look) {
  // The townsperson comes before its interactable, so that it wires the pad's action first.
  auto* npc = person.AddComponent<Overworld_NPC>();
  npc->overworld_FollowAStarPath = &walker;
  npc->target = walker.target;
  person.AddComponent<Overworld_Interactable>()->interactable_Actions.push_back({});
  // Drawn at the feet with order -1, below the person's own sprite at 10.
  npc->highlightCircle = &SpriteChild(person, "Highlight", look.highlight, {walker.offset.x, walker.offset.y, 0.01f}, -1);
  npc->exclamationMark = &SpriteChild(person, "Exclamation", look.exclamationConversation, {0, 1.1f, 0}, 20);
  // The mark fades and shrinks a little as the hero walks away from it, and hides while the
  // player builds.
  npc->exclamationMark->AddComponent<FadeOnDistance>()->npc = npc;
  npc->exclamationMark->AddComponent<HideOnBuildMode>();
  npc->exclamationMarkConversation = look.exclamationConversation;
  npc->exclamationMarkResearch = look.exclamationResearch;
  GameObject* burst = GameObject::Create("Wreck", &person.transform());
  auto* particles = burst->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.2f;
  particles->main.startLifetime = 0.6f;
  particles->main.startSize = 0.1f;
  particles->main.startColor = look.wreckColour;
  // No steady stream: the whole effect is one burst of 24 particles at time 0.
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 24}};
  // Kept inactive until the effect is wanted.
  burst->SetActive(false);
  npc->townWreckSmashParticles = burst;
  return *npc;
}

TownspersonLook ReadLook(const engine::OrderedJson& json) {
  TownspersonLook look;
  std::string highlight, conversation, research;
  std::vector<float> colour;
  authored::Fields fields(json);
  fields.Read("highlight", highlight);
  fields.Read("exclamationConversation", conversation);
  fields.Read("exclamationResearch", research);
  fields.Read("wreckColour", colour);
  fields.Done();
  // Sprites are looked up only after Done has accepted the keys.
  look.highlight = PixelArtSprites::Get(highlight);
  look.exclamationConversation = PixelArtSprites::Get(conversation);
  look.exclamationResearch = PixelArtSprites::Get(research);
  // The colour needs exactly four numbers; a list of any other length leaves it white.
  if (colour.size() == 4) look.wreckColour = {colour[0], colour[1], colour[2], colour[3]};
  return look;
}

}  // namespace TownWalkerParts
