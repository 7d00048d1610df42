/*
 * Runs a prize wheel from filling its slices to paying out. Setup shows the prizes the event has
 * stored, or draws and stores new ones; Spin takes the price and sets a speed; Update turns and
 * slows the wheel frame by frame. When it rests, Update raises the price and starts Flash on the
 * slice under the pointer, which hands over the prize. The spinning flag ties these together: Spin
 * sets it, Update clears it, and until then neither a new spin nor EndEvent is accepted.
 */
#include "dungeon/wheel_master.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/combat_calls.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_npc.h"
#include "dungeon/mini_game.h"
#include "dungeon/random_event_master.h"
#include "dungeon/wheel_slice.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {
using Cost = DungeonEvent::EventProperty::Type;
constexpr int kPrizeCount = 6;
// Larger than any real distance, which is at most 180 degrees, so the first slice examined always
// replaces it.
constexpr float kNoSlice = 999;
}  // namespace

void WheelMaster::Start() {
  randomEventMaster = GetComponent<RandomEventMaster>();
  if (spinButtonText) spinButtonText->SetText("Spin - free");
  gameManager = GameManager::main;
  StartCoroutine(Setup());
}

// The event is read only after the end of the frame and a physics step, not in Start itself. Until
// then the button shows the fixed text set there.
engine::Coroutine WheelMaster::Setup() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr;
  MiniGame::Prizes prizes = event ? event->GetItem2s() : MiniGame::Prizes{};
  if (prizes.empty()) {
    DrawPrizes();
  } else if (wheelParent) {
    MiniGame::ShowPrizes(wheelParent->gameObject(), prizes);
  }
  UpdateText();
}

void WheelMaster::DrawPrizes() {
  using Rarity = Item2::Rarity;
  MiniGame::Prizes prizes;
  const Item2::ItemTypes any{Item2::ItemType::Any};
  MiniGame::Append(prizes, ItemSpawner::GetItems(2, {Rarity::Uncommon}, any, true, false));
  MiniGame::Append(prizes, ItemSpawner::GetItems(2, {Rarity::Rare}, any, true, false));
  MiniGame::Append(prizes, ItemSpawner::GetItems(1, {Rarity::Legendary}, any, true, false));
  MiniGame::Append(prizes, ItemSpawner::GetItems(1, ItemSpawner::AllRarities(), {Item2::ItemType::Curse}, true, true));
  // Commons fill whatever the draws above left open. Those ask for 2 + 2 + 1 + 1 = 6 prizes; if
  // only 4 come back, 2 commons are added, and with all 6 none are.
  const int commons = kPrizeCount - static_cast<int>(prizes.size());
  if (commons > 0) MiniGame::Append(prizes, ItemSpawner::GetItems(commons, {Rarity::Common}, any, true, false));
  if (randomEventMaster && randomEventMaster->dungeonEvent) randomEventMaster->dungeonEvent->StoreItem2s(prizes);
  // The slices take the prizes in a random order; the event keeps them in drawn order.
  std::vector<std::pair<float, engine::Ref<Item2>>> keyed;
  // Each prize gets a random key and the sort looks at the key alone, which shuffles the list.
  for (const auto& prize : prizes) keyed.emplace_back(engine::Random::Range(0.0f, 1.0f), prize);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  MiniGame::Prizes shuffled;
  for (const auto& [key, prize] : keyed) shuffled.push_back(prize);
  if (wheelParent) MiniGame::ShowPrizes(wheelParent->gameObject(), shuffled);
}

void WheelMaster::UpdateText() {
  if (!spinButtonText) return;
  const DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr;
  // A cost of -1 stands for a free spin and picks the text without a number. A cost of 6 puts "6"
  // in place of "/x".
  const int cost = event ? event->GetEventPropertyValue(Cost::cost) : -1;
  spinButtonText->SetText(cost == -1 ? combat::GetTextByKey("mini2")
                                     : engine::Text::ReplaceAll(combat::GetTextByKey("mini1"), "/x", std::to_string(cost)));
}

// With a price of 6, 5 gold brings the pop-up and leaves the wheel at rest, while 6 gold is taken
// in full. A cost of -1 or 0 skips the payment.
void WheelMaster::Spin() {
  if (spinning) return;
  MiniGame::PlaySFX("menuBlip");
  const DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr;
  const int cost = event ? event->GetEventPropertyValue(Cost::cost) : -1;
  if (cost > 0) {
    if (!gameManager) return;
    if (gameManager->goldAmount < cost) {
      gameManager->CreatePopUp(combat::GetTextByKey("gm27"));
      return;
    }
    gameManager->ChangeGold(-cost);
  }
  // The starting speed is the only random part of a spin; no winner is picked beforehand, and the
  // prize follows from where the wheel comes to rest.
  power = engine::Random::Range(1000.0f, 2000.0f);
  spinning = true;
}

void WheelMaster::EndEvent() {
  // The finished flag is shared through the event master, so a second call does nothing.
  if (spinning || (randomEventMaster && randomEventMaster->finished)) return;
  MiniGame::PlaySFX("menuBlip");
  if (randomEventMaster) randomEventMaster->finished = true;
  MiniGame::Close(eventBoxAnimator.get());
  if (randomEventMaster && randomEventMaster->npc) randomEventMaster->npc->isOpen = false;
  // Prizes still lying on the wheel wait with the event.
  if (DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr) {
    std::vector<engine::GameObject*> items;
    for (Item2* item : gameObject().GetComponentsInChildren<Item2>()) items.push_back(&item->gameObject());
    event->StoreItems(items);
  }
}

// Reaches the slices found in the whole scene, not just those of one wheel, which is why it can be
// static and be called from WheelSlice.
void WheelMaster::SetAllWheeltemsToLayer(int layer) {
  for (WheelSlice* slice : engine::FindObjectsOfType<WheelSlice>()) {
    for (engine::SpriteRenderer* renderer : slice->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
      renderer->sortingOrder = layer;
    }
  }
}

// A slice is under the pointer when its rotation is 0. Children without a WheelSlice are ignored,
// and on a tie the earlier child wins.
engine::Transform* WheelMaster::ClosestSlice(float& distance) const {
  distance = kNoSlice;
  engine::Transform* closest = nullptr;
  if (!wheelParent) return nullptr;
  for (engine::Transform* child : wheelParent->children()) {
    if (!child->gameObject().GetComponent<WheelSlice>()) continue;
    // Adding 360 between the two remainders brings negative angles into 0 to 360: -30 becomes 330.
    // The next line takes the shorter way round, min(330, 30) = 30 degrees.
    const float angle = std::fmod(std::fmod(child->rotationZ(), 360.0f) + 360.0f, 360.0f);
    const float d = std::min(std::abs(angle), std::abs(360 - angle));
    if (d < distance) {
      distance = d;
      closest = child;
    }
  }
  return closest;
}

void WheelMaster::Update() {
  const float dt = engine::Time::deltaTime();
  // Only compared with kTickSeconds, so it need not grow much past 1.
  if (time < 1) time += dt;
  float distance = kNoSlice;
  engine::Transform* closest = ClosestSlice(distance);
  // The first slice seen is noted without a tick. Later, a change that comes too soon after the
  // last tick is not noted either, so it can still sound once the wait is over.
  if (!lastClosest) {
    lastClosest = closest;
  } else if (closest != lastClosest.get() && time > kTickSeconds) {
    MiniGame::PlaySFX("wheelSFX");
    time = 0;
    lastClosest = closest;
  }
  if (std::abs(power) > 1) {
    if (wheelParent) wheelParent->Rotate(power * dt);
    if (power > 0) {
      // Braking is two thirds of the speed per second but never under 100: 1000 per second at
      // speed 1500, and a steady 100 from speed 150 down. Without that floor the wheel would creep
      // on for a long time.
      power -= std::max(power / 1.5f, 100.0f) * dt;
    } else {
      // The mirror image for turning back: from -50 the speed climbs by 100 per second. While the
      // slice is still more than kStopWindow away, the check below sets -50 again each frame, so
      // the wheel only coasts to rest once it is close enough.
      power += std::abs(std::min(power / 1.5f, -100.0f)) * dt;
    }
    // A wheel about to stop near a border between slices creeps back to the nearer one.
    if (power < kStopPower && distance > kStopWindow) power = kTurnBackPower;
  } else if (spinning) {
    // The price goes up when the wheel rests, not when the spin is paid for, and must be stored
    // before UpdateText reads it for the button.
    if (DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr) {
      event->AddEventProperty(Cost::cost, kPriceStep);
    }
    UpdateText();
    // The wheel has not turned in this frame, so the slice measured at the top is the one it rests
    // on. The coroutine belongs to the slice, and the wheel does not wait for it.
    if (auto* slice = closest ? closest->gameObject().GetComponent<WheelSlice>() : nullptr) {
      slice->StartCoroutine(slice->Flash());
    }
    spinning = false;
  }
}
