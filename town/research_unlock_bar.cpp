// ResearchUnlockBar: building a row, the favourite mark, visibility and the first sight.
#include "town/research_unlock_bar.h"

#include <algorithm>

#include "frontend/simple_hover_text.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "town/overworld_inventory_item_button.h"
#include "town/research_unlock_bar_cost.h"

namespace {
/// A row this far beyond the visible area's edges still counts as in sight.
constexpr float kSightMargin = 2;
}  // namespace

// Fills the row for one research and adds its cost slots. Slots are added to whatever `costParent`
// already holds, so this is meant to run once per row. `window` is handed to the resource slots,
// which take their price bonus from it.
void ResearchUnlockBar::Setup(Overworld_BuildingInterface::Research& shown, Overworld_BuildingInterface* window) {
  // Has to come first, since SetFavorite and SetLauncherSprite both read the member.
  research = &shown;
  SetFavorite(shown.isFavorite);
  SetLauncherSprite(false);
  if (Overworld_InventoryItemButton* entry = unlockImage ? unlockImage->GetComponentInParent<Overworld_InventoryItemButton>() : nullptr) {
    // The first that applies wins: item, mission, marker, then a bare name. An item that also has
    // a name is shown as the item.
    if (shown.item) {
      entry->Setup(*shown.item, -1);
    } else if (shown.mission) {
      entry->Setup(shown.mission);
    } else if (shown.type == Overworld_BuildingInterface::Research::Type::MetaProgressMarker) {
      entry->Setup(shown.name, shown.sprite, shown.hoverText);
    } else if (!shown.name.empty()) {
      entry->Setup(shown.name);
    }
  }
  if (!costPrefab || !costParent) return;
  // One count runs through all three lists, and it is the number that IsComplete and SubmitCost
  // are asked with. Two resources, one item type and one item get 0, 1, 2 and 3, so changing the
  // order of the loops would shift which part a payment counts for.
  int part = 0;
  auto slot = [&]() {
    auto* made = engine::Instantiate(*costPrefab, costParent.get())->GetComponent<ResearchUnlockBarCost>();
    made->SetBar(*this);
    return made;
  };
  for (const auto& resource : shown.resourcesRequired) {
    ResearchUnlockBarCost* cost = slot();
    cost->Setup(resource, window);
    cost->SetNumber(part++, shown);
  }
  for (size_t i = 0; i < shown.itemTypesRequired.size(); ++i) {
    ResearchUnlockBarCost* cost = slot();
    const Item2::Rarity rarity = i < shown.itemRaritiesRequired.size() ? shown.itemRaritiesRequired[i] : Item2::Rarity::Common;
    cost->Setup(shown.itemTypesRequired[i], rarity);
    cost->SetNumber(part++, shown);
  }
  for (const engine::Ref<engine::GameObject>& item : shown.itemsRequired) {
    ResearchUnlockBarCost* cost = slot();
    // An empty entry still takes a slot and a number, which keeps the numbers after it in place.
    if (item) cost->Setup(*item);
    cost->SetNumber(part++, shown);
  }
}

// Only redraws the mark and leaves the stored flag alone. For a completed research the mark is
// hidden whatever the argument says.
void ResearchUnlockBar::SetFavorite(bool favourite) {
  if (!favoriteImage || !research) return;
  if (research->IsComplete()) {
    favoriteImage->gameObject().SetActive(false);
    return;
  }
  favoriteImage->color = favourite ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 0.5f};
}

void ResearchUnlockBar::MakeFavorite() {
  if (!research) return;
  research->isFavorite = !research->isFavorite;
  research->Store();
  SetFavorite(research->isFavorite);
}

// Switches the image's parent, so whatever surrounds the icon goes with it. The row hides it when
// the research has no launcher sprite or the caller asks for that.
void ResearchUnlockBar::SetLauncherSprite(bool hide) {
  if (!launcherImage) return;
  engine::Transform* holder = launcherImage->transform().parent();
  const bool shown = research && research->launcherSprite && !hide;
  if (shown) {
    launcherImage->sprite = research->launcherSprite;
    if (auto* hover = launcherImage->GetComponent<SimpleHoverText>()) hover->SetText(research->launcherName);
  }
  if (holder) holder->gameObject().SetActive(shown);
}

bool ResearchUnlockBar::IsVisible() const {
  if (!rectTransform || !parentRect) return false;
  const auto area = parentRect->GetWorldCorners();
  const float y = rectTransform->transform().position().y;
  // Only the row's own position counts, not its height. With an area from -4 to 4, a row at 5.5 is
  // in sight and one at 6.5 is not.
  return y >= area[0].y - kSightMargin && y <= area[1].y + kSightMargin;
}

void ResearchUnlockBar::Start() {
  rectTransform = GetComponent<engine::RectTransform>();
  engine::Transform* parent = transform().parent();
  engine::Transform* grandParent = parent ? parent->parent() : nullptr;
  // The visible area is taken from two levels up. Without it IsVisible stays false and the row
  // never switches its children.
  parentRect = grandParent ? grandParent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (auto* button = favoriteImage ? favoriteImage->GetComponent<engine::Button>() : nullptr) {
    button->onClick.AddListener([this] { MakeFavorite(); });
  }
}

// Acts only when visibility changes. The row object itself stays on, because its own Update has to
// notice when it comes back into sight.
void ResearchUnlockBar::Update() {
  if (IsVisible()) {
    if (isCurrentlyVisible) return;
    for (const WasActive& child : wasActives) {
      // Children that were already off, such as a hidden launcher icon, stay off.
      if (child.wasActive && child.gameObject) child.gameObject->SetActive(true);
    }
    wasActives.clear();
    isCurrentlyVisible = true;
    if (!hasBeenSeenEver) {
      hasBeenSeenEver = true;
      StartCoroutine(FirstSight());
    }
  } else if (isCurrentlyVisible) {
    for (int i = 0; i < transform().childCount(); ++i) {
      engine::GameObject& child = transform().GetChild(i)->gameObject();
      wasActives.push_back({child.activeSelf(), &child});
      if (child.activeSelf()) child.SetActive(false);
    }
    isCurrentlyVisible = false;
  }
}

engine::Coroutine ResearchUnlockBar::FirstSight() {
  if (!research || !newText) co_return;
  engine::GameObject& label = newText->gameObject();
  if (research->HasBeenSeen()) {
    label.SetActive(false);
    co_return;
  }
  label.SetActive(true);
  // Stored before the animation, so closing the window halfway does not lose it.
  research->Store();
  for (float elapsed = 0; elapsed < 0.25f;) {
    elapsed += engine::Time::deltaTime();
    // Grows from 1 to 2 in a quarter of a second: at 0.1 seconds the scale is 1.4.
    const float scale = 1 + std::clamp(4 * elapsed, 0.f, 1.f);
    label.transform().SetLocalScale({scale, scale, scale});
    co_await engine::WaitForEndOfFrame();
  }
  for (float elapsed = 0; elapsed < 1;) {
    elapsed += engine::Time::deltaTime();
    const float a = 1 - std::clamp(elapsed, 0.f, 1.f);
    newText->color = {a, a, a, a};
    // Starts from 2, where the growth ended, so the size does not jump. Halfway through the second
    // it is 1.
    label.transform().SetLocalScale({2 * a, 2 * a, 2 * a});
    co_await engine::WaitForEndOfFrame();
  }
  label.SetActive(false);
}
