// ResearchUnlockBarCost: a cost slot's set-ups, its price, its glow, its payment and its card.
#include "town/research_unlock_bar_cost.h"

#include <cmath>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/message_manager.h"
#include "heroes/item2_enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/items_held.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_inventory_manager.h"
#include "town/research_unlock_bar.h"

namespace {

using ResourceType = Overworld_ResourceManager::ResourceType;

// Without a language manager the key itself is shown.
std::string Text(std::string_view key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(std::string(key)) : std::string(key); }

// Changes the first occurrence only, and leaves the text as it is when the placeholder does not
// occur.
void ReplaceFirst(std::string& text, std::string_view what, const std::string& with) {
  if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

void Sound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

void PopUp(const char* key) {
  if (MessageManager::main) MessageManager::main->CreatePopUp(Text(key));
}

}  // namespace

// Sets the slot up for an amount of a resource. The window has to be stored before the label is
// written, because GetCost reads its bonus.
void ResearchUnlockBarCost::Setup(const Overworld_ResourceManager::Resource& resource, Overworld_BuildingInterface* window) {
  buildingInterface = window;
  resourcesRequired = resource;
  requiredType = RequiredType::resource;
  if (spriteImage) {
    spriteImage->gameObject().SetActive(true);
    spriteImage->sprite = resourceSprites[size_t(resource.type)];
  }
  if (text) text->SetText(std::to_string(GetCost(resource.amount)));
  if (inventoryItemButton) inventoryItemButton->gameObject().SetActive(false);
}

void ResearchUnlockBarCost::Setup(Item2::ItemType type, Item2::Rarity rarity) {
  requiredType = RequiredType::itemType;
  itemTypesRequired = type;
  itemRaritiesRequired = rarity;
  if (spriteImage) spriteImage->gameObject().SetActive(false);
  if (inventoryItemButton) inventoryItemButton->gameObject().SetActive(false);
  // Any type adds no word of its own, and Common adds no second line. Any with Rare therefore
  // shows only the rarity, below a line break.
  std::string shown = itemTypesRequired == Item2::ItemType::Any ? std::string() : Text(EnumName(itemTypesRequired));
  if (itemRaritiesRequired > Item2::Rarity::Common) shown += "<br>" + Text(EnumName(itemRaritiesRequired));
  if (text) {
    text->SetText(shown);
    if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  }
}

// Sets the slot up for one particular item, which the inventory button draws in place of the text.
// Only the item's address is kept, so the item has to outlive the slot.
void ResearchUnlockBarCost::Setup(engine::GameObject& item) {
  itemsRequired = &item;
  requiredType = RequiredType::item;
  if (spriteImage) spriteImage->gameObject().SetActive(false);
  if (inventoryItemButton) {
    inventoryItemButton->gameObject().SetActive(true);
    inventoryItemButton->Setup(item, -1);
  }
  if (text) text->gameObject().SetActive(false);
}

// Called after Setup, since the colour depends on the kind of cost chosen there.
void ResearchUnlockBarCost::SetNumber(int number, Overworld_BuildingInterface::Research& shown) {
  numberRequired = number;
  research = &shown;
  SetColor();
}

// Gives the price after the window's efficiency bonus, a percentage that must be above zero as it
// is the divisor. A cost of 10 becomes 7 at 150 (6.67 rounded up), stays 10 at 100 and becomes 20
// at 50. Without a window the plain cost is returned.
int ResearchUnlockBarCost::GetCost(int cost) const {
  if (!buildingInterface) return cost;
  // Research rows round up, unlike the researcher's half to even.
  return int(std::ceil(float(cost) / (buildingInterface->currentEfficiencyBonus / 100.f)));
}

bool ResearchUnlockBarCost::IsProtectedMysteriousLetter(std::string_view name) {
  return Item2::GetDisplayName(name) == Item2::GetDisplayName(ProtectedMysteriousLetterName);
}

// Looks through the held item objects, because a type and a rarity can only be checked on those. A
// higher rarity also satisfies the slot.
bool ResearchUnlockBarCost::IfPlayerHasMatchingItem(const std::vector<Item2::ItemType>& types, Item2::Rarity rarity) {
  if (!MetaProgressSaveManager::main || !ItemsHeld::main) return false;
  // Has to run before the loop, so that the list it reads has been gathered.
  ItemsHeld::main->GetAllItemsIfNotAlready();
  for (const engine::Ref<Item2>& held : ItemsHeld::main->storedItems) {
    if (!held || IsProtectedMysteriousLetter(held->gameObject().name)) continue;
    if (Item2::ShareItemTypes(types, held->itemType) && held->rarity >= rarity) return true;
  }
  return false;
}

// A particular item needs only its name, so this overload compares with the saved names and does
// not use ItemsHeld.
bool ResearchUnlockBarCost::IfPlayerHasMatchingItem(std::string_view name) {
  if (IsProtectedMysteriousLetter(name) || !MetaProgressSaveManager::main) return false;
  const std::string wanted = Item2::GetDisplayName(name);
  for (const std::string& stored : MetaProgressSaveManager::main->storedItems) {
    if (Item2::GetDisplayName(stored) == wanted) return true;
  }
  return false;
}

// Shows the state as a fill: 1 for a paid part, a quarter for one the player holds a matching item
// for, 0 otherwise. Resource slots show only 0 or 1.
void ResearchUnlockBarCost::SetColor() {
  if (!research || !colorFill) return;
  float fill = 0;
  if (research->IsComplete(numberRequired)) {
    fill = 1;
  } else if ((requiredType == RequiredType::itemType || requiredType == RequiredType::itemRarity) &&
             IfPlayerHasMatchingItem({itemTypesRequired}, itemRaritiesRequired)) {
    fill = 0.25f;
  } else if (requiredType == RequiredType::item && itemsRequired && IfPlayerHasMatchingItem(itemsRequired->name)) {
    fill = 0.25f;
  }
  colorFill->SetFillAmount(fill);
}

// Resources are paid at once. Items take two steps: this opens the inventory, and OnEnable takes
// the chosen item when the slot is switched on again. Nothing happens for a paid part or for a row
// outside a building window.
void ResearchUnlockBarCost::Click() {
  if (!research || !GetComponentInParent<Overworld_BuildingInterface>() || research->IsComplete(numberRequired)) return;
  // In debug mode the part is paid without taking anything.
  if (Singleton::Instance && Singleton::Instance->isDebug) {
    research->SubmitCost(numberRequired);
    StartCoroutine(Fill());
    return;
  }
  switch (requiredType) {
    case RequiredType::resource: {
      // Uses the same GetCost as the label, so the player pays the price shown.
      const Overworld_ResourceManager::Resources price{{resourcesRequired.type, GetCost(resourcesRequired.amount)}};
      MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
      if (meta && Overworld_ResourceManager::HasEnoughResources(price, -1)) {
        Overworld_ResourceManager::ChangeResourceAmountBy(meta->resources, price, -1);
        if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->UpdateCounters();
        research->SubmitCost(numberRequired);
        StartCoroutine(Fill());
      } else {
        PopUp("gm35");
        Sound("negative");
      }
      return;
    }
    case RequiredType::itemType:
    case RequiredType::itemRarity:
      if (IfPlayerHasMatchingItem({itemTypesRequired}, itemRaritiesRequired) && Overworld_InventoryManager::main) {
        // Set before the inventory opens, because OnEnable relies on this flag to tell a return
        // with an item from an ordinary opening.
        readyToReceive = true;
        Overworld_InventoryManager::main->ShowPlayerInventoryWithType({itemTypesRequired}, {itemRaritiesRequired});
      }
      return;
    case RequiredType::item:
      if (itemsRequired && IfPlayerHasMatchingItem(itemsRequired->name) && Overworld_InventoryManager::main) {
        readyToReceive = true;
        Overworld_InventoryManager::main->ShowPlayerInventoryWithItem(itemsRequired->name);
      }
      return;
  }
}

// Checks the chosen item against the slot again and books the payment if it fits. It returns
// whether the item was accepted; removing the item is left to the caller.
bool ResearchUnlockBarCost::GetItem(Item2* item) {
  if (!item || IsProtectedMysteriousLetter(item->gameObject().name)) return false;
  bool taken = false;
  if (requiredType == RequiredType::itemType || requiredType == RequiredType::itemRarity) {
    const bool typeFits = itemTypesRequired == Item2::ItemType::Any ||
                          std::find(item->itemType.begin(), item->itemType.end(), itemTypesRequired) != item->itemType.end();
    // A Rare item passes for an Uncommon slot, but not the other way round. OneTotal items are
    // refused here, while a slot that names its item accepts them.
    taken = typeFits && item->rarity >= itemRaritiesRequired && item->oneOfAKindType != Item2::OneOfAKindType::OneTotal;
  } else if (requiredType == RequiredType::item) {
    taken = itemsRequired && item->DisplayName() == Item2::GetDisplayName(itemsRequired->name);
  }
  if (!taken) return false;
  if (research) research->SubmitCost(numberRequired);
  StartCoroutine(Fill());
  return true;
}

// Runs from empty to full in about a second, even if the slot was already a quarter full.
engine::Coroutine ResearchUnlockBarCost::Fill() {
  Sound("research");
  for (float elapsed = 0; elapsed < 1;) {
    elapsed += engine::Time::deltaTime();
    // The last frame may overshoot, so 1.02 is cut to 1.
    if (colorFill) colorFill->SetFillAmount(std::min(elapsed, 1.f));
    co_await engine::NextFrame();
  }
}

void ResearchUnlockBarCost::Hover() {
  // Clear resets this flag, so repeated hover calls build one card only.
  if (showingCard || !research) return;
  showingCard = true;
  std::string line;
  float width = 550;
  if (research->IsComplete(numberRequired)) {
    line = Text("gm64");
  } else if (requiredType == RequiredType::resource) {
    line = Text("gm85");
    static constexpr const char* kKeys[] = {"food", "material", "treasure"};
    // The type is the index into the keys, so they have to follow the enum's order. Population has
    // no key and is kept away from the lookup.
    if (resourcesRequired.type != ResourceType::Population) ReplaceFirst(line, "/y", Text(kKeys[int(resourcesRequired.type)]));
    ReplaceFirst(line, "/x", std::to_string(GetCost(resourcesRequired.amount)));
  } else if (requiredType == RequiredType::item) {
    if (inventoryItemButton) inventoryItemButton->ShowCard2();
    // The item button shows its own card, so the simple one at the end is not wanted.
    return;
  } else {
    width = 700;
    line = Text("gm84");
    ReplaceFirst(line, "/y", itemTypesRequired == Item2::ItemType::Any ? std::string() : Text(EnumName(itemTypesRequired)));
    switch (itemRaritiesRequired) {
      // Common also replaces the space after the placeholder, so its text joins directly to what
      // follows; the other rarities keep that space.
      case Item2::Rarity::Common: ReplaceFirst(line, "/x ", Text("rarity1")); break;
      case Item2::Rarity::Uncommon: ReplaceFirst(line, "/x", Text("rarity2")); break;
      case Item2::Rarity::Rare: ReplaceFirst(line, "/x", Text("rarity3")); break;
      case Item2::Rarity::Legendary: ReplaceFirst(line, "/x", Text("Legendary")); break;
    }
  }
  if (Overworld_CardManager::main) Overworld_CardManager::main->DisplayCardSimple(line, &gameObject(), width);
}

void ResearchUnlockBarCost::Clear() {
  showingCard = false;
  if (requiredType == RequiredType::item && inventoryItemButton) inventoryItemButton->RemoveCard();
  // Removes the card only if it belongs to this slot, so another slot's card stays.
  if (Overworld_CardManager::main) Overworld_CardManager::main->RemoveCardIfParent(&gameObject());
}

void ResearchUnlockBarCost::OnPressStart(const std::string& keyName, bool) {
  if (keyName == "confirm") Click();
}

void ResearchUnlockBarCost::OnPointerClick(engine::PointerEventData&) {
  engine::Debug::Log("Clicked research cost " + std::to_string(numberRequired));
  Click();
}

void ResearchUnlockBarCost::Start() {
  // Looks the row up only if none has been set yet.
  if (!researchUnlockBar) researchUnlockBar = GetComponentInParent<ResearchUnlockBar>();
}

// Runs whenever the slot is switched on. Normally it just asks for a new colour; after a click on
// an item cost it collects what was chosen in the inventory.
void ResearchUnlockBarCost::OnEnable() {
  if (!readyToReceive) {
    setColor = true;
    return;
  }
  Overworld_InventoryManager* storage = Overworld_InventoryManager::main;
  Item2* picked = storage ? storage->chosenItem.get() : nullptr;
  // Without a choice `picked` is null and GetItem refuses it. If it accepts, `storage` cannot be
  // null, since the item came from there.
  if (GetItem(picked)) {
    storage->DestroyItem();
    // The held items are gathered again after the removal, so later checks do not count the item
    // just spent.
    if (ItemsHeld::main) ItemsHeld::main->ForceGetAllItems();
  } else {
    PopUp("gm99");
  }
  // Cleared whether or not the item was accepted, so another try needs another click.
  readyToReceive = false;
}

// Redraws once per request from OnEnable, on the next update, and is idle otherwise.
void ResearchUnlockBarCost::Update() {
  if (!setColor) return;
  setColor = false;
  SetColor();
}
