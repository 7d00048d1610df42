// One town frame: 40 townspeople walking paths from the path finder, dressed and animated from
// the outfit pool, among 60 interactables, with the pad's nearest-of-each-key query the avatar
// makes every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/pathfinding/path_requester.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/testing/headless_engine.h"
#include "platform/util/random.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_costume_selector.h"
#include "town_people/overworld_npc_manager.h"

using namespace engine;

namespace {

constexpr int kTownSize = 40;
constexpr int kWalkers = 40;
constexpr int kInteractables = 60;

// Each coordinate lies between 0.5 and 39.5, half a unit inside the town's edges. The draws come
// from the shared generator, so adding, removing or reordering calls changes every later position.
Vector2 RandomSpot() { return {Random::Range(0.5f, kTownSize - 0.5f), Random::Range(0.5f, kTownSize - 0.5f)}; }

// Makes an outfit with a single variant, its direction and animation both left Unspecified. Its
// four frames each get their own sprite and texture, with vertical offsets of 0, 0.02, 0.04 and
// 0.06.
npcOutfitPtr Part(npcOutfit::Type type) {
  auto part = std::make_shared<npcOutfit>();
  part->type = type;
  npcOutfit::Outfit variant{{npcOutfit::Direction::Unspecified}, {npcOutfit::Animation::Unspecified}, {}};
  for (int i = 0; i < 4; ++i) variant.spriteFrames.push_back({Sprite::Create(std::make_shared<Texture2D>(8, 8)), {0, i * 0.02f}});
  part->outfits.push_back(std::move(variant));
  return part;
}

// The walkers are borrowed pointers to components on game objects; this struct does not delete
// them.
struct Town {
  std::unique_ptr<HeadlessEngine> engine = std::make_unique<HeadlessEngine>();
  std::vector<Overworld_FollowAStarPath*> walkers;
};

std::unique_ptr<Town> MakeTown() {
  auto town = std::make_unique<Town>();
  // Seeded before the first RandomSpot call, so each town starts from the same sequence; the goals
  // drawn later in TownFrame continue it.
  Random::InitState(7);
  auto* finder = GameObject::Create("Paths")->AddComponent<PathFinder>();
  finder->graph.width = kTownSize;
  finder->graph.depth = kTownSize;
  // The middle is (20, 20), not the origin, because RandomSpot draws from a square that starts
  // near zero.
  finder->graph.center = {kTownSize / 2.0f, kTownSize / 2.0f};
  // The scan is advanced by hand, with an engine step after each part, and finishes before any
  // walker is created.
  auto scan = finder->ScanAsync();
  while (scan.MoveNext()) town->engine->Step();
  auto* manager = GameObject::Create("Townspeople")->AddComponent<OVerworld_NPCManager>();
  for (auto type : {npcOutfit::Type::Body, npcOutfit::Type::Head, npcOutfit::Type::Arms, npcOutfit::Type::Hat}) {
    manager->outfits.push_back(Part(type));
  }
  for (int i = 0; i < kInteractables; ++i) {
    GameObject* object = GameObject::Create("Sign");
    const Vector2 at = RandomSpot();
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<BoxCollider2D>();
    auto* interactable = object->AddComponent<Overworld_Interactable>();
    // Every object offers A, and the second key alternates: 60 entries for A, 30 for X and 30 for
    // Y.
    for (auto key : {InputHandler::Key::A, i % 2 ? InputHandler::Key::X : InputHandler::Key::Y}) {
      interactable->interactable_Actions.push_back({key, {}, false});
    }
  }
  for (int i = 0; i < kWalkers; ++i) {
    GameObject* person = GameObject::Create("Villager");
    const Vector2 at = RandomSpot();
    person->transform().SetPosition({at.x, at.y, 0});
    person->AddComponent<PathRequester>();
    auto* selector = person->AddComponent<Overworld_NPC_CostumeSelector>();
    // The list holds the addresses of the selector's fields, so the loop body can store each new
    // renderer in its field.
    for (auto* layer : {&selector->body, &selector->head, &selector->arms, &selector->hat}) {
      GameObject* child = GameObject::Create("Layer");
      child->transform().SetParent(&person->transform());
      *layer = child->AddComponent<SpriteRenderer>();
    }
    auto* walker = person->AddComponent<Overworld_FollowAStarPath>();
    walker->speed = 1.5f;
    walker->target = &GameObject::Create("Goal")->transform();
    town->walkers.push_back(walker);
  }
  // Runs the new objects' first step here, ahead of the timed loop.
  town->engine->Step();
  return town;
}

void TownFrame(benchmark::State& state) {
  auto town = MakeTown();
  int frame = 0;
  for (auto _ : state) {
    // A walker that has arrived sets off again, as townspeople wander.
    for (Overworld_FollowAStarPath* walker : town->walkers) {
      // Frame 0 starts every idle walker, whatever its flags say. Later, a walker that stands
      // still with neither flag set is left alone.
      if (!walker->IsMoving() && (walker->doneSearch || walker->reachedDestination || frame == 0)) {
        walker->SetNewPath(RandomSpot(), 0);
      }
    }
    town->engine->Step();
    // The query point sweeps along the town's middle row: 0.5 at frame 0, 39.5 at frame 39, then
    // 0.5 again at frame 40.
    const float x = float(frame % kTownSize) + 0.5f;
    benchmark::DoNotOptimize(Overworld_Interactable::GetClosestInteractableOfEachType(x, kTownSize / 2.0f, 1));
    ++frame;
  }
}
BENCHMARK(TownFrame)->Unit(benchmark::kMillisecond);

}  // namespace
