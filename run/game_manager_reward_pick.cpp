// GameManager: the reward pick. Offers are live items laid out below the backpack that return to
// their places when dropped outside it; while the pick is open only so many of them may be put
// into the backpack, and the prompt says how many. Closing the pick removes what was not taken.
#include <algorithm>
#include <set>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "combat/combat_calls.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "dungeon/chest.h"
#include "dungeon/chest_for_limited_item_get.h"
#include "dungeon/store.h"
#include "frontend/replacement_text.h"
#include "frontend/tutorial_manager.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "presentation/analytics_manager.h"
#include "presentation/sound_manager.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using RunProperty = RunTypeManager::Type;

/// The prompt bar's height while a pick is open, and where it hides.
constexpr float kPromptShownY = 430;
// FinishLimitedItemSelection slides the bar here; both ways of opening a pick slide it to
// kPromptShownY.
constexpr float kPromptHiddenY = -105;
/// The two rows of offers below the backpack: three on the first, the rest on the second.
constexpr int kFirstRowLength = 3;
constexpr float kFirstRowY = -1.4f;
constexpr float kSecondRowY = -3.0f;
/// A relic offer holds at most three.
constexpr int kRelicsOffered = 3;

bool HeroIs(Character::CharacterName name) { return Player::main && Player::main->characterName == name; }

// This flag marks an item as belonging to the current pick. The counting, the analytics and the
// clean-up all go by it, and closing the pick clears it on what was taken.
bool ReturnsToOffer(const ItemMovement& movement) { return movement.returnsToOutOfInventoryPosition; }

/// Where offer `k` of `count` stands; five carvings for Zodo keep their second row to the middle.
engine::Vector3 OfferPosition(int k, int count, bool zodo) {
  // The first row stands at x = -2, 0 and 2.
  if (k < kFirstRowLength) return {2.0f * float(k) - 2, kFirstRowY, 0};
  const int inRow = k - kFirstRowLength;
  // Seven offers put four on the second row, at x = -3, -1, 1 and 3. Zodo's five put two there, at
  // -1 and 1, centred under the first row.
  const float x = zodo && count == 5 ? 2.0f * float(inRow) - 1 : 2.0f * float(inRow) - 3;
  return {x, kSecondRowY, 0};
}

// Reports the offers by their return flag, so it has to run after the offers have been given that
// flag.
void RecordOffered(AnalyticsManager* analytics) {
  if (!analytics) return;
  for (const ItemMovement* movement : ItemMovement::allItems) {
    if (ReturnsToOffer(*movement) && movement->myItem) analytics->AddItem("itemsOffered", movement->myItem->displayName);
  }
}

}  // namespace

// Works out how many items an ordinary pick lays out and how many may be taken. Heroes other than
// Zodo keep the defaults of RewardCounts.
GameManager::RewardCounts GameManager::StandardRewardCounts() const {
  RewardCounts counts;
  if (HeroIs(Character::CharacterName::Zodo)) {
    const bool vadivazi = currentEventType == DungeonEvent::DungeonEventType::Vadivazi;
    counts = {vadivazi ? 7 : 5, vadivazi ? 3 : 2};
  }
  // The property's value is added on top of the hero's own count: Zodo's 2 with a value of 1
  // becomes 3.
  if (const auto* extra = RunTypeManager::CheckForRunProperty(RunProperty::getExtraItem)) counts.mayTake += extra->value;
  // At least one item is offered and one may be taken, whatever the defaults and the run property
  // add up to. A take count of zero would also make ChangeItemsAllowedToTake treat the pick as not
  // open.
  counts.offered = std::max(1, counts.offered);
  counts.mayTake = std::max(1, counts.mayTake);
  return counts;
}

// Chooses one of three rewards: relics on a boss floor or in relic testing, a chest or merchant if
// the run type asks for one, or else the ordinary pick. The relic and ordinary branches set the
// take counts and then share the steps at the end, which open the pick.
void GameManager::StartLimitedItemGetPeriod() {
  if (tutorialManager) tutorialManager->ConsiderTutorial("inspector");
  standardSpawnAfter = false;
  const bool testingRelics = tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing &&
                             tutorialManager->getRelics;
  const bool bossFloor = dungeonLevel && dungeonLevel->currentFloor == DungeonLevel::Floor::boss;
  // With noRelics set, a boss floor falls through to the chest, merchant or ordinary reward
  // instead of giving nothing.
  if ((bossFloor || testingRelics) && !RunTypeManager::CheckForRunProperty(RunProperty::noRelics)) {
    StartCoroutine(ShowPromptText(promptTrans, kPromptShownY, false));
    totalNumOfItemsAllowedToTake = numOfItemsAllowedToTake = 1;
    SpawnRelics();
  } else if (const bool chestReward = RunTypeManager::CheckForRunProperty(RunProperty::replaceItemGetWithChest) != nullptr;
             chestReward || RunTypeManager::CheckForRunProperty(RunProperty::replaceItemGetWithStore)) {
    // The chest wins when the run has both replacement properties.
    const engine::Ref<engine::GameObject>& replacement = chestReward ? chest : store;
    if (!replacement) return;
    engine::Transform* parent = player ? player->transform().parent() : nullptr;
    engine::GameObject* made = engine::Instantiate(*replacement, parent);
    const float x = spawnPosition ? spawnPosition->position().x : 0;
    // Only x comes from the spawn position. The height is the template's own, so the chest and the
    // merchant can each stand at a different level.
    made->transform().SetLocalPosition({x, replacement->transform().localPosition().y, -2.5f});
    if (auto* madeChest = made->GetComponent<Chest>()) madeChest->canBeCurseReplaced = true;
    if (auto* merchant = made->GetComponent<Store>()) merchant->canBeCurseReplaced = true;
    return;  // the chest or the merchant has its own rules; no pick opens
  } else {
    StartCoroutine(ShowPromptText(promptTrans, kPromptShownY, false));
    const RewardCounts counts = StandardRewardCounts();
    totalNumOfItemsAllowedToTake = numOfItemsAllowedToTake = counts.mayTake;
    std::vector<engine::GameObject*> offers;
    const bool zodo = HeroIs(Character::CharacterName::Zodo);
    if (zodo) {
      if (tutorialManager) tutorialManager->ConsiderTutorial("vuziC");
      // Every carving rolls its own rarity, so one offer can mix rarities and the lucky sign is
      // shown for each carving separately.
      for (int k = 0; k < counts.offered; ++k) {
        bool lucky = false;
        const Item2::Rarity rarity = ChooseRarity(lucky, 0, true);
        engine::GameObject* carving = SpawnItem({Item2::ItemType::Carving}, {rarity}, false, {});
        // A spawn that yields nothing is left out, so `offers` can be shorter than counts.offered.
        // The layout below therefore goes by the size of `offers`.
        if (!carving) continue;
        offers.push_back(carving);
        ShowGotLucky(&carving->transform(), lucky);
      }
    } else {
      offers = ItemSpawner::InstantiateItems(
          ItemSpawner::GetItemsWithLuck(counts.offered, Item2::GetAllItemTypesExcluding(nullptr), {}, true, false, 0));
    }
    // The list is rebuilt before ChangeItemsAllowedToTake runs below, because that method blanks
    // the prompt when one item is left to take and this list is empty.
    rewardHideList.clear();
    for (engine::GameObject* offer : offers) {
      offer->SetActive(true);
      rewardHideList.emplace_back(offer);
    }
    if (!rewardHideList.empty() && HideReward) HideReward->SetActive(true);

    if (!inventoryItemsParent) {
      if (engine::GameObject* parent = engine::GameObject::FindWithTag("ItemParent")) inventoryItemsParent = &parent->transform();
    }
    std::vector<engine::Ref<engine::GameObject>> laidOut;
    for (size_t k = 0; k < offers.size(); ++k) {
      engine::GameObject& offer = *offers[k];
      // The parent is set before the position, and the position before the return place is stored:
      // the stored place is local, so it only holds under this parent and after the move.
      offer.transform().SetParent(inventoryItemsParent.get(), true);
      offer.transform().SetPosition(OfferPosition(int(k), int(offers.size()), zodo));
      if (auto* movement = offer.GetComponent<ItemMovement>()) {
        movement->outOfInventoryPosition = offer.transform().localPosition();
        movement->outOfInventoryRotation = offer.transform().eulerAngles();
        // From here on the item counts as an offer: it uses up a take while in the grid and is
        // removed if it is still outside when the pick closes.
        movement->returnsToOutOfInventoryPosition = true;
      }
      laidOut.emplace_back(&offer);
    }
    ConsiderCurseReplacement(std::move(laidOut));
  }
  limitedItemReorganize = true;
  // A change of zero only refreshes the prompt and the chest lid. The totals must be set by now,
  // since a total of zero makes the call return at once.
  ChangeItemsAllowedToTake(0);
  ShowFinishedButton();
  RecordOffered(analyticsManager.get());
}

// Opens a pick over items that are already in place: it sets the count and shows the controls, but
// spawns nothing and leaves rewardHideList as it is.
void GameManager::StartSimpleLimitedItemGetPeriod(int numToGet) {
  totalNumOfItemsAllowedToTake = numOfItemsAllowedToTake = numToGet;
  limitedItemReorganize = true;
  ChangeItemsAllowedToTake(0);
  if (HideReward) HideReward->SetActive(true);
  ShowFinishedButton();
  StartCoroutine(ShowPromptText(promptTrans, kPromptShownY, false));
  RecordOffered(analyticsManager.get());
}

// Lists the relics that may still be given: valid to spawn and not already held under the
// backpack's item parent or in a pouch. Held items are compared by display name, so another copy
// of the same relic is ruled out too.
std::vector<Item2*> GameManager::getPossibleRelics() const {
  const ItemSpawner::Items all =
      ItemSpawner::GetAllValidItems(ItemSpawner::AllRarities(), {Item2::ItemType::Relic}, {}, {}, true, false, {});
  std::set<std::string> held;
  if (inventoryItemsParent) {
    for (const Item2* relic : inventoryItemsParent->gameObject().GetComponentsInChildren<Item2>()) held.insert(relic->displayName);
  }
  for (const Item2* inPouch : ItemPouch::GetAllItem2sFromPouches()) held.insert(inPouch->displayName);
  std::vector<Item2*> possible;
  for (Item2* relic : all) {
    if (ItemValidToSpawn(*relic, false, false) && !held.contains(relic->displayName)) possible.push_back(relic);
  }
  return possible;
}

// Builds the relic offer and fills rewardHideList. The caller sets the take count and opens the
// pick.
void GameManager::SpawnRelics() {
  // One of each grouping, drawn without repeats; relic1 fills the offer up to three.
  ItemSpawner::Items relics;
  const auto draw = [&relics](Item2::SpawnGrouping grouping, int count) {
    if (count < 1) return;
    const ItemSpawner::Items drawn = ItemSpawner::GetItems(count, {Item2::ItemType::Relic}, {grouping}, false, true);
    relics.insert(relics.end(), drawn.begin(), drawn.end());
  };
  draw(Item2::SpawnGrouping::relic2, 1);
  draw(Item2::SpawnGrouping::relic3, 1);
  // The size is read after the first two draws. If both gave a relic, one relic1 is drawn; if one
  // of them came back empty, two are drawn.
  draw(Item2::SpawnGrouping::relic1, kRelicsOffered - int(relics.size()));
  const std::vector<engine::GameObject*> offers = ItemSpawner::InstantiateItems(relics);
  // Replaces whatever an earlier pick left in the list.
  rewardHideList.assign(offers.begin(), offers.end());
  if (!rewardHideList.empty() && HideReward) HideReward->SetActive(true);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddRunEvent(MetaProgressSaveManager::LastRun::RunEvents::gotARelic);
}

// Recounts what may still be taken from the items' present places rather than by steps, so moving
// an item in and out repeatedly cannot make the number drift. With a total of 2 and one offer in
// the grid, 1 is left.
void GameManager::SetItemsAllowToTake() {
  numOfItemsAllowedToTake = totalNumOfItemsAllowedToTake;
  std::vector<Item2*> candidates(Item2::allItems.begin(), Item2::allItems.end());
  const std::vector<Item2*> inPouches = ItemPouch::GetAllItem2sFromPouches();
  candidates.insert(candidates.end(), inPouches.begin(), inPouches.end());
  if (HeroIs(Character::CharacterName::Zodo) && Zodo::main) {
    for (const engine::Ref<engine::GameObject>& carving : Zodo::main->GetAllCards()) {
      if (Item2* item = carving ? carving->GetComponent<Item2>() : nullptr) candidates.push_back(item);
    }
  }
  // The same item can come from more than one of the sources above; the set makes sure that it is
  // counted once.
  std::set<const Item2*> counted;
  for (const Item2* item : candidates) {
    if (!item || !counted.insert(item).second) continue;
    const ItemMovement* movement = item->itemMovement.get();
    // Items owned already do not use up a take, even when they lie in the grid.
    if (!movement || item->isOwned) continue;
    if (ReturnsToOffer(*movement) && movement->inGrid) --numOfItemsAllowedToTake;
    if (Zodo::main && Zodo::main->CardIsOwned(item->gameObject())) --numOfItemsAllowedToTake;
  }
  ChangeItemsAllowedToTake(0);
}

// Adds `num` to the count left and brings the prompt, its key and the chest lid into line with it.
// Callers pass 0 to refresh after setting the count themselves.
void GameManager::ChangeItemsAllowedToTake(int num) {
  // A total of zero means that no pick is open, as FinishLimitedItemSelection leaves it, so the
  // prompt is left alone.
  if (totalNumOfItemsAllowedToTake == 0) return;
  if (LangaugeManager::main && promptText) LangaugeManager::main->SetFont(promptText->transform());
  numOfItemsAllowedToTake += num;
  const int remaining = numOfItemsAllowedToTake;
  // None left, or fewer, gives gm9, exactly one gives gm11, and two or more give gm10, the only
  // text that gets the number filled in.
  std::string key = remaining < 1 ? "gm9" : remaining == 1 ? "gm11" : "gm10";
  // An empty key hides the bar and clears the text below.
  if (remaining == 1 && rewardHideList.empty()) key.clear();
  if (auto* lid = engine::FindObjectOfType<ChestForLimitedItemGet>()) {
    lid->chestState = remaining < 1 ? ChestForLimitedItemGet::ChestState::close : ChestForLimitedItemGet::ChestState::open;
  }
  ShowPromptBar(!key.empty());
  if (!promptText) return;
  auto* replacement = promptText->GetComponent<ReplacementText>();
  if (key.empty()) {
    promptText->SetText("");
    if (replacement) {
      replacement->key.clear();
      replacement->textPreprocessor = nullptr;
    }
    return;
  }
  // "/x" always shows the count left at the time of drawing, also after a language change.
  std::function<std::string(std::string)> countIn;
  if (key == "gm10") {
    // The function is kept by the ReplacementText and reads the member through `this`, so the
    // GameManager has to outlive its use there.
    countIn = [this](std::string text) {
      // The search resumes where the number was put in. A number never contains "/x", so the loop
      // ends once each mark is replaced.
      for (size_t at = text.find("/x"); at != std::string::npos; at = text.find("/x", at)) {
        text.replace(at, 2, std::to_string(numOfItemsAllowedToTake));
      }
      return text;
    };
  }
  const std::string text = combat::GetTextByKey(key);
  promptText->SetText(countIn ? countIn(text) : text);
  if (replacement) {
    replacement->key = key;
    replacement->textPreprocessor = countIn;
  }
}

// Raises or lowers the total for the rest of this pick and recounts, so items already taken still
// count. With a total of 2, one taken and `num` 1, the total becomes 3 and 2 are left.
void GameManager::ChangeItemsAllowedToTakePerm(int num) {
  totalNumOfItemsAllowedToTake += num;
  SetItemsAllowToTake();
}

void GameManager::ShowFinishedButton() {
  ShowBasicButtons(ButtonsToEnable::finishReorganizingButton, combat::GetTextByKey("gm8"), "gm8");
}

void GameManager::FinishLimitedItemSelection() {
  // Offers are sorted into taken and rejected first, while the pick's state still stands; only
  // then is the count zeroed, which turns later prompt updates into no-ops.
  RemoveItemsFromLimitedItemGetPeriod();
  limitedItemReorganize = false;
  totalNumOfItemsAllowedToTake = numOfItemsAllowedToTake = 0;
  StartCoroutine(HidePromptText(promptTrans, kPromptHiddenY));
  if (finishReorganizingButton && finishReorganizingButton->activeSelf()) {
    finishReorganizingButton->SetActive(false);
    if (HideReward) HideReward->SetActive(false);
  }
  // Comes last, so an event that starts here finds the pick closed.
  TryStartCurrentDungeonEvent();
}

// Goes through the items once: an offer outside the grid is destroyed or, if a curse, put away,
// and everything else loses its offer flag. Without that clearing, a taken item would use up a
// take in the next pick.
void GameManager::RemoveItemsFromLimitedItemGetPeriod() {
  // Offers hidden with the hide-reward button go as well, so nothing stays behind unseen.
  for (const engine::Ref<engine::GameObject>& hidden : rewardHideList) {
    if (hidden && !hidden->activeSelf()) hidden->SetActive(true);
  }
  // Counted by the pool itself: a cleansed curse is destroyed rather than put away.
  const int storedBefore = CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0;
  // Works on a copy of the list, so that removing items may change allItems during the loop.
  for (ItemMovement* movement : std::vector<ItemMovement*>(ItemMovement::allItems)) {
    Item2* item = movement->myItem.get();
    if (item && item->destroyed) continue;
    if (!movement->inGrid && ReturnsToOffer(*movement)) {
      if (analyticsManager && item) analyticsManager->AddItem("itemsRejected", item->displayName);
      if (item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Curse) != item->itemType.end()) {
        movement->PretendDestroyCurse();
      } else {
        movement->DelayDestroy();
      }
    } else {
      movement->returnsToOutOfInventoryPosition = false;
    }
  }
  // Passes on only the difference: with 3 curses stored before and 5 after, the change is 2.
  ChangeCurse((CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0) - storedBefore);
}

// Switches the offers between shown and hidden. isShowOrHide is true while they are hidden, and
// the button's text and key are set together so the label stays right when its text is replaced
// again.
void GameManager::OnClickHideRewardButton() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  const bool hidden = isShowOrHide;
  const std::string key = hidden ? "gm14a" : "gm14aa";
  if (txtHideReward) {
    txtHideReward->SetText(combat::GetTextByKey(key));
    if (auto* replacement = txtHideReward->GetComponent<ReplacementText>()) replacement->key = key;
  }
  for (const engine::Ref<engine::GameObject>& offer : rewardHideList) {
    if (!offer) continue;
    if (hidden) {
      offer->SetActive(true);
    } else if (const auto* movement = offer->GetComponent<ItemMovement>(); !movement || !movement->inGrid) {
      offer->SetActive(false);
    }
  }
  isShowOrHide = !hidden;
}

// Opens a dialog on the front canvas for choosing among `objs`. Without a template or canvas it
// logs an error and opens nothing.
void GameManager::OpenSelectItemDialogue(const std::string& name, const std::vector<Item2*>& objs) {
  engine::GameObject* front = engine::GameObject::FindWithTag("FrontCanvas");
  if (!selectItemDialoguePrefab || !front) {
    engine::Debug::LogError("The item choice dialog cannot open: no dialog template or no front canvas");
    return;
  }
  engine::GameObject* made = engine::Instantiate(*selectItemDialoguePrefab, &front->transform());
  auto* dialogue = made->GetComponent<SelectItemDialogue>();
  if (!dialogue) return;
  dialogue->SetupName(name);
  dialogue->SetupItems(objs, false);  // the player must pick one
}
