/*
 * Deals six pairs onto twelve cards and judges the player's picks. Setup fills a pool of card
 * indices, and Deal draws two of them for each item, hiding the item on one card and its copy on
 * the other. Flip acts as a small state machine over match2Card1 and match2Card2: the first two
 * clicks turn cards, and the next accepted click calls Judge, which spends a guess, pays or turns
 * back the pair, and empties both slots. EndEvent works only while the first slot is empty.
 */
#include "dungeon/match2_card_master.h"

#include <string>
#include <utility>
#include <vector>

#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/match2_card.h"
#include "dungeon/mini_game.h"
#include "dungeon/random_event_master.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"

namespace {
/// An item on a card is drawn at the card's scale, in front of it.
constexpr engine::Vector3 kItemScaleOnCard{100, 100, 100};
constexpr int kItemSortingOrderOnCard = 2;

engine::SpriteRenderer* SpriteOf(const engine::GameObject& item) {
  const auto* movement = item.GetComponent<ItemMovement>();
  // The fallback also searches inactive objects, which matters because an item on a face-down card
  // is inactive.
  return movement && movement->spriteRenderer ? movement->spriteRenderer.get()
                                              : item.GetComponentInChildren<engine::SpriteRenderer>(true);
}

/// Both cards carry the same item: the same name and the same picture.
bool Matches(const engine::GameObject& a, const engine::GameObject& b) {
  const Item2* first = a.GetComponent<Item2>();
  const Item2* second = b.GetComponent<Item2>();
  if (!first || !second || first->displayName != second->displayName) return false;
  const engine::SpriteRenderer* firstSprite = SpriteOf(a);
  const engine::SpriteRenderer* secondSprite = SpriteOf(b);
  // Two items without a renderer compare as equal here, which leaves the name to decide.
  return (firstSprite ? firstSprite->sprite : nullptr) == (secondSprite ? secondSprite->sprite : nullptr);
}

// The card object stays under its parent; it only turns invisible and lets clicks through.
void TakeOutOfPlay(Match2Card& card) {
  if (auto* group = card.GetComponent<engine::CanvasGroup>()) {
    group->alpha = 0;
    group->blocksRaycasts = false;
  }
}
}  // namespace

void Match2CardMaster::Start() {
  ShowGuesses();
  randomEventMaster = GetComponent<RandomEventMaster>();
  gameManager = GameManager::main;
  StartCoroutine(Setup());
}

void Match2CardMaster::ShowGuesses() {
  if (text) text->SetText(engine::Text::ReplaceAll(combat::GetTextByKey("mini7"), "/x", std::to_string(guesses)));
}

engine::Coroutine Match2CardMaster::Setup() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  if (!gameManager) co_return;
  std::vector<int> pool;
  for (int i = 0; i < kCards; ++i) pool.push_back(i);
  using Rarity = Item2::Rarity;
  // Each Deal takes two indices, so the pool goes from 12 to 4 in four pairs, and the loop below
  // uses up the rest in two. Both card counts must stay even, or the second draw would meet an
  // empty pool.
  while (static_cast<int>(pool.size()) > kCurseCards) {
    Deal(pool, gameManager->SpawnItemNoStacks({}, {Rarity::Uncommon, Rarity::Rare, Rarity::Legendary}));
  }
  while (!pool.empty()) Deal(pool, gameManager->SpawnCurse());
}

void Match2CardMaster::Deal(std::vector<int>& pool, engine::GameObject* item) {
  const auto draw = [&pool] {
    const auto at = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
    const int index = *at;
    pool.erase(at);
    return index;
  };
  // Both indices leave the pool before the item is tested, so the loops in Setup end even when
  // nothing was spawned; those two cards then stay empty and Flip ignores them.
  const int first = draw();
  const int second = draw();
  if (!item || !cardParent) return;
  // Copied before the original is changed, and both then get the same treatment in the loop below.
  engine::GameObject* copy = engine::Instantiate(*item, transform().position(), 0);
  const std::pair<int, engine::GameObject*> pair[] = {{first, item}, {second, copy}};
  for (const auto& [index, object] : pair) {
    if (index >= static_cast<int>(cardParent->children().size())) continue;
    auto* card = cardParent->children()[static_cast<size_t>(index)]->gameObject().GetComponent<Match2Card>();
    if (!card) continue;
    object->transform().SetParent(&card->transform(), false);
    object->transform().SetLocalPosition({});
    object->transform().SetLocalScale(kItemScaleOnCard);
    // Switched off while the item lies on a card; MiniGame::SendToPlayer switches it on for the
    // object that is won.
    if (auto* movement = object->GetComponent<ItemMovement>()) movement->moveToItemTransform = false;
    if (auto* sprite = SpriteOf(*object)) sprite->sortingOrder = kItemSortingOrderOnCard;
    card->item = object;
    card->HideItem();
  }
}

void Match2CardMaster::Flip(Match2Card& match2Card) {
  // A card showing its item, or one out of play, takes no click.
  if (!match2Card.item || match2Card.item->activeSelf()) return;
  if (guesses < 1) {
    if (gameManager) gameManager->CreatePopUp(combat::GetTextByKey("mini5"));
    return;
  }
  if (!match2Card1) {
    MiniGame::PlaySFX("menuBlip");
    match2Card1 = &match2Card;
    match2Card.FlipMe();
  } else if (!match2Card2) {
    // Until the animation shows the item, the card just clicked still passes the first test of
    // Flip. Without this line a quick second click would pair the card with itself.
    if (match2Card1.get() == &match2Card) return;
    MiniGame::PlaySFX("menuBlip");
    match2Card2 = &match2Card;
    match2Card.FlipMe();
  } else {
    // This click only settles the two turned cards; the card clicked stays face down and needs
    // another click to turn.
    Judge();
  }
}

void Match2CardMaster::Judge() {
  --guesses;
  ShowGuesses();
  // Judge is called only from the last branch of Flip, where both slots have been tested as
  // filled.
  Match2Card& first = *match2Card1;
  Match2Card& second = *match2Card2;
  if (first.item && second.item && Matches(*first.item, *second.item)) {
    TakeOutOfPlay(first);
    TakeOutOfPlay(second);
    // The prize is a new object made from the card's item. Its place, rotation and scale are set
    // afresh because the item on the card was scaled to 100.
    if (engine::GameObject* won = ItemSpawner::InstantiateItemFree(first.item.get())) {
      won->transform().SetPosition({});
      won->transform().SetRotationZ(0);
      won->transform().SetLocalScale({1, 1, 1});
      MiniGame::SendToPlayer(*won);
      const Item2* item = won->GetComponent<Item2>();
      if (item && !MiniGame::IsCurse(*item)) {
        if (auto* sprite = SpriteOf(*won)) sprite->sortingOrder = 0;
      }
    }
    for (Match2Card* card : {&first, &second}) {
      if (auto* movement = card->item ? card->item->GetComponent<ItemMovement>() : nullptr) movement->DelayDestroy();
      // Flip refuses a card without an item, so clearing it keeps a won card from being picked
      // again.
      card->item = {};
    }
  } else {
    first.FlipMe();
    second.FlipMe();
  }
  match2Card1 = {};
  match2Card2 = {};
}

void Match2CardMaster::EndEvent() {
  MiniGame::PlaySFX("menuBlip");
  if (match2Card1) {
    if (gameManager) gameManager->CreatePopUp(combat::GetTextByKey("mini4"));
    return;
  }
  if (randomEventMaster) randomEventMaster->finished = true;
  if (DungeonEvent* event = randomEventMaster ? randomEventMaster->dungeonEvent.get() : nullptr) {
    event->AddEventProperty(DungeonEvent::EventProperty::Type::finished, 0);
  }
  MiniGame::Close(eventBoxAnimator.get());
}
