/*
 * Turns a frame counter, a facing, a movement and a list of worn parts into sprites and positions
 * on four renderers. Start asks the manager for clothes, which arrive through SetOutfit. From then
 * on Update steps the counter on a timer and SetMovement changes the facing or movement. All of
 * these end in UpdateOutfit, which redraws from the current fields alone, so code that writes a
 * field directly shows nothing until the next redraw.
 */
#include "town_people/overworld_npc_costume_selector.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "town_people/overworld_npc_manager.h"

namespace {

/// The variant a part shows now: its first that serves the movement and facing, if any.
const npcOutfit::Outfit* Matching(const npcOutfit& part, npcOutfit::Animation animation, npcOutfit::Direction direction) {
  for (const auto& variant : part.outfits) {
    if (npcOutfit::MatchingDirection(variant, animation, direction)) return &variant;
  }
  return nullptr;
}

// The modulo lets parts of different lengths share one counter: at 7, a part of four frames shows
// its frame 3 and a part of two its frame 1. The variant must have at least one frame.
const npcOutfit::SpriteAndOffset& Frame(const npcOutfit::Outfit& variant, int animationFrame) {
  return variant.spriteFrames[size_t(animationFrame) % variant.spriteFrames.size()];
}

}  // namespace

void Overworld_NPC_CostumeSelector::Start() {
  if (OVerworld_NPCManager::main) OVerworld_NPCManager::main->AssignOutFit(gameObject());
}

void Overworld_NPC_CostumeSelector::Update() {
  currentAnimationSpeed -= engine::Time::deltaTime();
  if (currentAnimationSpeed > 0) return;
  // The pace is chosen only when the timer runs out, so someone who starts walking changes picture
  // at once but first waits out the rest of an idle frame of up to 0.4 seconds.
  animationSpeed = animation == npcOutfit::Animation::Idle ? kIdleFrameTime : kWalkFrameTime;
  currentAnimationSpeed = animationSpeed;
  UpdateAnimationFrame();
}

void Overworld_NPC_CostumeSelector::SetMovement(npcOutfit::Direction newDirection, npcOutfit::Animation newAnimation) {
  direction = newDirection;
  animation = newAnimation;
  UpdateOutfit();
}

void Overworld_NPC_CostumeSelector::SetMovement(npcOutfit::Animation newAnimation) {
  animation = newAnimation;
  UpdateOutfit();
}

void Overworld_NPC_CostumeSelector::SetMovement(npcOutfit::Direction newDirection) {
  direction = newDirection;
  UpdateOutfit();
}

void Overworld_NPC_CostumeSelector::SetOutfit(const std::vector<npcOutfitPtr>& newOutfits) {
  // What the townsperson was authored with stays; the pool only fills in the missing types.
  std::vector<npcOutfitPtr> worn = outfits;
  for (const npcOutfitPtr& part : newOutfits) {
    if (!part) continue;
    // The test runs against the copy, so two new parts of one type both get in and the loop below
    // settles between them.
    const bool typeWorn = std::any_of(worn.begin(), worn.end(), [&](const npcOutfitPtr& w) { return w->type == part->type; });
    if (!typeWorn) outfits.push_back(part);
  }
  // Each clash of type is settled by an even draw. Erasing part i moves its follower into slot i,
  // so i must not advance; erasing part j likewise leaves j on the next candidate.
  for (size_t i = 0; i < outfits.size();) {
    bool removedI = false;
    for (size_t j = i + 1; j < outfits.size();) {
      if (outfits[i]->type != outfits[j]->type || outfits[i] == outfits[j]) {
        ++j;
      } else if (engine::Random::Range(0, 2) == 0) {
        outfits.erase(outfits.begin() + std::ptrdiff_t(i));
        removedI = true;
        break;
      } else {
        outfits.erase(outfits.begin() + std::ptrdiff_t(j));
      }
    }
    if (!removedI) ++i;
  }
  UpdateOutfit();
}

void Overworld_NPC_CostumeSelector::UpdateOutfit() {
  // Side art faces right: facing left is the same art mirrored.
  const bool flip = direction == npcOutfit::Direction::Left;
  for (engine::SpriteRenderer* layer : {hat.get(), head.get(), arms.get(), body.get()}) {
    if (layer) layer->flipX = flip;
  }
  // The body's offset needs its own pass, since the hat or head may come before the body in the
  // list. Without a body variant for this movement it stays zero.
  engine::Vector2 bob;
  for (const npcOutfitPtr& part : outfits) {
    if (part->type != npcOutfit::Type::Body) continue;
    if (const npcOutfit::Outfit* variant = Matching(*part, animation, direction)) bob = Frame(*variant, animationFrame).offset;
  }
  const engine::Vector2 p = bob * 0.65f;
  for (const npcOutfitPtr& part : outfits) {
    const npcOutfit::Outfit* variant = Matching(*part, animation, direction);
    // A part with no variant for this movement falls back to its first, so a part must have at
    // least one.
    const npcOutfit::SpriteAndOffset& frame = Frame(variant ? *variant : part->outfits.front(), animationFrame);
    auto dress = [&](engine::SpriteRenderer* layer, engine::Vector3 at) {
      if (!layer) return;
      layer->transform().SetLocalPosition(at);
      layer->sprite = frame.sprite;
    };
    // Only worn parts are visited, so a layer without a part keeps the sprite it had. The distinct
    // depths fix the stacking, and the body itself takes no bob.
    switch (part->type) {
      case npcOutfit::Type::Head: dress(head, {p.x, p.y, -0.1f}); break;
      case npcOutfit::Type::Arms: dress(arms, {p.x, p.y, -0.3f}); break;
      case npcOutfit::Type::Hat: dress(hat, {p.x, p.y, -0.2f}); break;
      case npcOutfit::Type::Body: dress(body, {0, 0, 0}); break;
    }
  }
}

void Overworld_NPC_CostumeSelector::UpdateAnimationFrame() {
  animationFrame = (animationFrame + 1) % kFramesPerCycle;
  UpdateOutfit();
}
