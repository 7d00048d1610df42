// Card: everything on an item card that is not rule text. The item's shape in cells, its name,
// the cost badges and their emphasis, the symbols, the heat, the type and rarity lines, the
// price tag, the forge counter, the research icons and the pet's summon costs.
#include <algorithm>
#include <cmath>
#include <set>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "cards/card_text.h"
#include "core/singleton.h"
#include "dungeon/store.h"
#include "frontend/simple_hover_text.h"
#include "heroes/authored_enum.h"
#include "heroes/carving.h"
#include "heroes/debug_item_manager.h"
#include "heroes/energy_emitter.h"
#include "heroes/item2_enum_names.h"
#include "heroes/pet_item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/text/utf16.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "run/item_switcher.h"
#include "run/run_type_manager.h"

namespace {

using card_text::Text;
using ItemType = Item2::ItemType;
using ItemStatus = Item2::ItemStatusEffect::Type;

/// One shape cell is 26 canvas units wide.
constexpr float kCellSize = 26;
const engine::Color kGreyed{0.4f, 0.4f, 0.4f, 1};

bool HasType(const Item2& item, ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

/// Shows the badge with `text` in its first label, or hides it.
void SetBadge(engine::GameObject* badge, bool shown, const std::string& text) {
  // A missing badge is skipped, so a card layout may leave out badges it has no use for. The label
  // is only written when the badge is shown; a hidden one keeps its old text.
  if (!badge) return;
  badge->SetActive(shown);
  if (!shown) return;
  if (auto* label = badge->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
}

// Sets an absolute scale and colour rather than multiplying, so repeated calls do not shrink or
// darken the group further. Any tint the images had before is overwritten.
void Emphasise(engine::GameObject* group, bool inFront) {
  if (!group) return;
  const float scale = inFront ? 1.0f : 0.75f;
  group->transform().SetLocalScale({scale, scale, scale});
  for (engine::Image* image : group->GetComponentsInChildren<engine::Image>(true)) {
    image->color = inFront ? engine::Color::white() : kGreyed;
  }
}

/// Characters as the name label counts them (UTF-16 units).
int CharacterCount(const std::string& text) { return engine::Text::Utf16Length(text); }

}  // namespace

void Card::DrawItemShape(engine::GameObject& p) {
  if (!itemShapePrefab || !itemShapeParent) return;
  // Loops over a copy of the child list, because destroying a child changes the list itself. The
  // destruction has to be immediate: the centring below measures every child of the container, and
  // old cells still present would shift the new shape.
  for (engine::Transform* child : std::vector<engine::Transform*>(itemShapeParent->children())) {
    engine::DestroyImmediate(&child->gameObject());
  }
  for (const engine::BoxCollider2D* box : p.GetComponentsInChildren<engine::BoxCollider2D>()) {
    const engine::Vector2 size = box->size();
    const engine::Vector2 offset = box->offset();
    const int columns = int(std::nearbyint(size.x));  // rounded half to even
    const int rows = int(std::nearbyint(size.y));
    for (int i = 0; i < columns; ++i) {
      for (int j = 0; j < rows; ++j) {
        engine::GameObject* cell = engine::Instantiate(*itemShapePrefab, itemShapeParent.get());
        // The half cell moves from a cell's edge to its centre. A box 2 wide with offset 0 puts
        // its columns at (0 - 1 + 0.5) * 26 = -13 and (1 - 1 + 0.5) * 26 = 13.
        cell->transform().SetLocalPosition({(offset.x + float(i) - size.x / 2 + 0.5f) * kCellSize,
                                            (offset.y + float(j) - size.y / 2 + 0.5f) * kCellSize, 0});
      }
    }
  }
  // The cells centred on the container: by the mean of their distinct positions, then half a cell
  // per extra column to the right and per extra row down.
  std::set<float> xs, ys;
  // The sets keep one entry per column and per row, however many cells share it, so an L shape is
  // not pulled towards its fuller side.
  for (engine::Transform* cell : itemShapeParent->children()) {
    xs.insert(cell->position().x);
    ys.insert(cell->position().y);
  }
  // An item without boxes has no cells; leaving here keeps the means below from dividing by zero.
  if (xs.empty()) return;
  float sumX = 0, sumY = 0;
  for (float x : xs) sumX += x;
  for (float y : ys) sumY += y;
  const engine::Vector3 container = itemShapeParent->position();
  const float dx = sumX / float(xs.size()) - container.x + kCellSize / 2 * float(xs.size() - 1);
  const float dy = sumY / float(ys.size()) - container.y - kCellSize / 2 * float(ys.size() - 1);
  for (engine::Transform* cell : itemShapeParent->children()) {
    const engine::Vector3 at = cell->localPosition();
    cell->SetLocalPosition({at.x + dx, at.y + dy, at.z});
  }
}

// Shrinks long names to fit the label. Up to 12 characters the size is 48; beyond that 620 is
// divided by the length in whole numbers, so 13 characters give 47 and 20 give 31, with a spacing
// of -6 for the latter. The branch for short names also keeps an empty name away from the
// division.
void Card::FitName(const std::string& name) {
  if (!displayName) return;
  displayName->SetText(name);
  const int length = CharacterCount(name);
  if (length <= 12) {
    displayName->fontSize = 48;
  } else {
    displayName->characterSpacing = float(length) * -0.3f;
    displayName->fontSize = float(620 / length);
  }
}

// Fills the parts that depend on the item alone and on its object. The forge counter and the
// research icons are not drawn from here; they have their own methods.
void Card::DrawHeader(Item2& item, engine::GameObject& p) {
  // The name: the object's own key, or its parent's when only that one is in the tables.
  std::string key = Item2::GetDisplayName(item.gameObject().name);
  if (!card_text::KeyExists(key)) {
    if (const engine::Transform* above = item.transform().parent()) {
      const std::string parentKey = Item2::GetDisplayName(above->gameObject().name);
      if (card_text::KeyExists(parentKey)) key = parentKey;
    }
  }
  FitName(Text(key));
  DrawCostBadges(item);
  DrawSymbols(item, p);
  // The heat uses the same badge as a carving's summon energy. DrawCarvingSummonCosts runs later
  // and sets that badge again, so for a carving under an emitter the summon cost wins; swapping
  // the two steps would reverse that.
  if (const EnergyEmitter* emitter = item.gameObject().GetComponentInParent<EnergyEmitter>()) {
    SetBadge(apSummonCostText.get(), emitter->maxHeat >= 1, std::to_string(emitter->maxHeat));
  }
  DrawCarvingSummonCosts(item);
  DrawTypeAndRarity(item);
  DrawPriceTag(item);
}

void Card::DrawCostBadges(Item2& item) {
  using CostType = Item2::Cost::Type;
  const int energy = Item2::GetCurrentCost(CostType::energy, item.costs);
  // A cost of 0 is different from an unset cost. Most items with 0 energy show a badge, but a
  // component with 0 energy shows none unless it has the status tested here. An unset cost hides
  // the badge for every item.
  const bool freeComponent = energy == 0 && HasType(item, ItemType::Component) &&
                             !item.CheckForStatusEffect(ItemStatus::canBeUsedByVE8Directly);
  SetBadge(apCostText.get(), energy != Item2::kUnset && !freeComponent, Item2::GetCurrentCostText(CostType::energy, item.costs));
  // These three have no exception for components: a cost of 0 still shows its badge, and only an
  // unset cost hides it.
  for (auto [badge, type] : {std::pair{manaText.get(), CostType::mana}, std::pair{goldCostText.get(), CostType::gold},
                             std::pair{sunshineChargesText.get(), CostType::sunShine}}) {
    SetBadge(badge, Item2::GetCurrentCost(type, item.costs) != Item2::kUnset, Item2::GetCurrentCostText(type, item.costs));
  }
}

void Card::DrawSymbols(Item2& item, engine::GameObject& p) {
  if (moveableSymbol) {
    moveableSymbol->SetActive(item.CheckForStatusEffect(ItemStatus::canBeMovedInCombat) ||
                              item.CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition));
  }
  if (transformableSymbol) {
    // The switcher is looked up on the object passed in, while the question of manual
    // transformation goes to the item.
    const bool transforms = p.GetComponent<ItemSwitcher>() != nullptr;
    transformableSymbol->SetActive(transforms);
    // Only items that the player cannot transform by hand get the other picture and hover text;
    // the rest keep what the symbol already carries.
    if (transforms && !item.CanBeManuallyTransformed()) {
      if (auto* picture = transformableSymbol->GetComponent<engine::Image>()) picture->sprite = automatedTransformSprite;
      if (auto* hover = transformableSymbol->GetComponent<SimpleHoverText>()) hover->SetText("TransformAutomatedHover");
    }
  }
  if (alternateUseSymbol) alternateUseSymbol->SetActive(false);
}

// The two groups always get opposite states, so exactly one of them is at full size and colour.
void Card::EmphasiseSummonCosts(bool summonInFront) {
  Emphasise(summonCostsParent.get(), summonInFront);
  Emphasise(standardCostsParent.get(), !summonInFront);
}

void Card::DrawCarvingSummonCosts(Item2& item) {
  Carving* carving = item.GetComponent<Carving>();
  if (!carving) return;
  // The item's stored link is preferred and the component look-up is the fallback. With neither,
  // the carving is treated as not in the grid and its summon costs are put in front.
  const ItemMovement* movement = item.itemMovement ? item.itemMovement.get() : item.GetComponent<ItemMovement>();
  // In the hand the summon costs count; once in the grid the use costs do.
  EmphasiseSummonCosts(!(movement && movement->inGrid));
  ShowCosts(carving->summoningCosts, apSummonCostText.get(), manaSummonText.get(), goldSummonCostText.get());
}

void Card::DrawPetSummonCosts(PetItem2& pet) {
  ShowCosts(pet.summoningCosts, apSummonCostText.get(), manaSummonText.get(), goldSummonCostText.get());
  // While the pet stands in battle its use costs count; before, its summon costs do.
  EmphasiseSummonCosts(!pet.combatPet);
}

void Card::DrawTypeAndRarity(const Item2& item) {
  if (itemType) {
    std::string types;
    // Types are stacked one per line in the item's own order; the break goes in only before the
    // second and later ones, so a single type has no stray empty line.
    for (ItemType type : item.itemType) {
      if (!types.empty()) types += "<br>";
      types += Text(EnumName(type));
    }
    itemType->SetText(types);
    itemType->lineSpacing = -90;
  }
  if (!itemRarity) return;
  const bool rarityHidden = item.hideRarity || HasType(item, ItemType::Curse) || HasType(item, ItemType::Relic) ||
                            HasType(item, ItemType::Blessing) || HasType(item, ItemType::Hazard) ||
                            HasType(item, ItemType::Fragment);
  // The label is emptied rather than left alone, so a rarity drawn earlier on the same card does
  // not linger.
  if (rarityHidden) {
    itemRarity->SetText("");
    return;
  }
  itemRarity->SetText(Text(EnumName(item.rarity)));
  // There is no default case: a rarity added to the enum without a colour here would keep the
  // label's previous colour.
  switch (item.rarity) {
    case Item2::Rarity::Common: itemRarity->color = {1, 1, 1, 1}; break;
    case Item2::Rarity::Uncommon: itemRarity->color = {0, 1, 0, 1}; break;
    case Item2::Rarity::Rare: itemRarity->color = {1, 0.92156863f, 0.015686275f, 1}; break;
    case Item2::Rarity::Legendary: itemRarity->color = {1, 0, 1, 1}; break;
  }
}

void Card::DrawPriceTag(Item2& item) {
  if (!priceTag) return;
  const Store* store = engine::FindObjectOfType<Store>();
  // Being for sale overrides both the ban on selling and the shop check, but a store must still
  // exist and the item must be active in the scene. Otherwise only an ordinary store qualifies,
  // and not for carvings; in a carving store just the items marked for sale get a tag.
  const bool sellable = !item.CheckForStatusEffect(ItemStatus::cantBeSold) || item.isForSale;
  const bool rightShop = (store && !store->carvingStore && !HasType(item, ItemType::Carving)) || item.isForSale;
  if (!sellable || !store || !item.gameObject().activeInHierarchy() || !rightShop) return;
  // This method only switches the tag on. On the early return above it stays as it was.
  priceTag->SetActive(true);
  // Owned is tested before discounted, so an item that is both reads as owned. A cost of 12 is
  // shown as the chosen text followed by ":12".
  const char* key = item.isOwned ? "owned" : item.isDiscounted ? "onSale" : "cost";
  if (priceTagText) priceTagText->SetText(Text(key) + ":" + std::to_string(item.cost));
}

void Card::DrawForgeCount(Item2& item) {
  if (!forgeCount) return;
  const std::string& name = item.gameObject().name;
  // These variants are recognised by a part of the object's name, so renaming such an object would
  // bring its counter back.
  const bool variant = name.find("Vermillion Energy") != std::string::npos ||
                       name.find("Despair Variant") != std::string::npos ||
                       name.find("Energy Carving Variant") != std::string::npos;
  const int forges = item.GetStatusEffectValue(ItemStatus::canBeForged);
  // A count of 0 or less hides the counter, as does a run with unlimited forges, where a number
  // would say nothing.
  const bool shown = !RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::unlimitedForges) && !variant && forges >= 1;
  forgeCount->gameObject().SetActive(shown);
  if (shown) forgeCount->SetText(std::to_string(forges));
}

void Card::DrawResearchIcons(Item2& item) {
  const bool storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  // The favourite icon is switched off first and on again only in the last step, so every early
  // return leaves it hidden.
  if (metaProgressImage3) metaProgressImage3->SetActive(false);
  if (!storyMode) {
    for (auto* icon : {metaProgressImage1.get(), metaProgressImage2.get()}) {
      if (icon) icon->SetActive(false);
    }
    return;
  }
  if (!metaProgressImage1 || !metaProgressImage2) return;
  ItemAtlas::Researches specific, general;
  // Fills both lists. Without a manager they stay empty, which hides both icons below.
  if (DebugItemManager::main) DebugItemManager::main->FindResearch(item, specific, general);
  metaProgressImage1->SetActive(!general.empty());
  metaProgressImage2->SetActive(!specific.empty());
  const auto favourite = [](const auto* research) { return research->isFavorite; };
  // One favourite in either list is enough, whether the research is specific or general.
  if (metaProgressImage3 && (std::any_of(specific.begin(), specific.end(), favourite) ||
                             std::any_of(general.begin(), general.end(), favourite))) {
    metaProgressImage3->SetActive(true);
  }
}
