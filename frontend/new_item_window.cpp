// NewItemWindow: the title and the pinned cards of each kind of unlock.
#include "frontend/new_item_window.h"

#include <string>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "core/langauge_manager.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/missions.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_structure.h"

namespace {

// Without a language manager the key itself is shown, so a label still says something and no
// caller has to check for the manager.
std::string Text(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

/// Pinned, kept when switched off, at scale 1 and fully opaque.
void Pin(engine::GameObject& cardObject) {
  // The setters call this last or nearly so, after the card has its final parent, so that a scale
  // taken over from a template or from another parent does not remain.
  cardObject.transform().SetLocalScale({1, 1, 1});
  // The search takes in switched-off children, so a card that is still hidden is also made opaque.
  // Only the first group found is changed.
  if (auto* group = cardObject.GetComponentInChildren<engine::CanvasGroup>(true)) group->alpha = 1;
  if (Card* card = cardObject.GetComponentInChildren<Card>(true)) {
    card->MakeStuck();
    card->deleteOnDeactivate = false;
  }
}

}  // namespace

// The animator found here is the one on the window's own object and replaces whatever the field
// held before. ToggleInventory does nothing until this has run.
void NewItemWindow::Start() {
  animator = GetComponent<engine::Animator>();
  if (SoundManager::main) SoundManager::main->PlaySFX("newUnlock");
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
}

// Each setter starts here, so a second call on the same window replaces the earlier cards and does
// not add to them.
void NewItemWindow::ClearContent() {
  if (!contentTransform) return;
  // Counts down because detaching a child moves the later ones up a place. With three children, a
  // loop counting up would take the first, then skip the one that slid into place 0.
  for (int i = contentTransform->childCount() - 1; i >= 0; --i) {
    engine::GameObject& card = contentTransform->GetChild(i)->gameObject();
    // Detached before it is destroyed, so the content has no old children left when the setter
    // adds new ones, even if the destruction takes effect later.
    card.transform().SetParent(nullptr, false);
    engine::Destroy(&card);
  }
}

void NewItemWindow::SetTitle(const std::string& key) {
  if (itemNameText) itemNameText->SetText(Text(key));
}

// Returns null, after logging, when the template or the content is not set. Callers then skip
// filling in the card, but the title they set before stays.
engine::GameObject* NewItemWindow::AddCard(const engine::Ref<engine::GameObject>& prefab) {
  if (!prefab || !contentTransform) {
    engine::Debug::LogError("The unlock window lacks a card template or its content");
    return nullptr;
  }
  engine::GameObject* card = engine::Instantiate(*prefab, contentTransform.get());
  Pin(*card);
  return card;
}

// An empty list clears the content and leaves the title as it was. The title goes by the length of
// the list: one entry gives "gm65", two or more give "gm65b", and null entries count too.
void NewItemWindow::SetItems(const std::vector<Item2*>& items) {
  ClearContent();
  if (items.empty()) return;
  SetTitle(items.size() == 1 ? "gm65" : "gm65b");
  engine::Debug::Log("setting items " + std::to_string(items.size()));
  for (Item2* item : items) {
    auto* movement = item ? item->GetComponent<ItemMovement>() : nullptr;
    // The card comes from the item itself and not from a template, so it starts without a parent
    // here and is moved under the content below. A null item, or one without ItemMovement, is
    // passed over and the rest still appear.
    engine::GameObject* card = movement ? movement->ShowCard(nullptr, 0, 0) : nullptr;
    if (!card || !contentTransform) continue;
    card->transform().SetParent(&*contentTransform, false);
    Pin(*card);
  }
}

void NewItemWindow::SetCharacter(const Character& character) {
  ClearContent();
  SetTitle("gm66");
  if (engine::GameObject* card = AddCard(newCharacterCardPrefab)) {
    if (Card* window = card->GetComponentInChildren<Card>(true)) window->GetDescription(character);
  }
}

// The town's card manager makes the card, so AddCard is not used. Where there is no such manager
// the window keeps its title and stays without a card.
void NewItemWindow::SetBuilding(Overworld_Structure& structure) {
  ClearContent();
  SetTitle("gm71");
  Overworld_CardManager* cards = Overworld_CardManager::main;
  if (!cards) return;  // only the town shows structure cards
  if (engine::GameObject* card = cards->DisplayCard(structure, &gameObject(), 0)) {
    // This call names no card, so it goes by the manager's own state and has to come after
    // DisplayCard.
    cards->MakeIndependent();
    if (contentTransform) card->transform().SetParent(&*contentTransform, false);
    Pin(*card);
  }
}

// Takes the same path and title as the structure overload, but the manager's DisplayCard for a
// tile needs neither an owner nor an index.
void NewItemWindow::SetBuilding(SellingTile& tile) {
  engine::Debug::LogWarning("SetBuilding");
  ClearContent();
  SetTitle("gm71");
  Overworld_CardManager* cards = Overworld_CardManager::main;
  if (!cards) return;
  if (engine::GameObject* card = cards->DisplayCard(tile)) {
    cards->MakeIndependent();
    if (contentTransform) card->transform().SetParent(&*contentTransform, false);
    Pin(*card);
  }
}

void NewItemWindow::SetMission(Missions& mission) {
  ClearContent();
  SetTitle("gm72");
  if (engine::GameObject* card = AddCard(newMissionPrefab)) {
    // The card is a fresh copy of the template, so it gets the current language's font here,
    // before its description is filled in.
    if (LangaugeManager::main) LangaugeManager::main->SetFont(card->transform());
    if (Card* window = card->GetComponentInChildren<Card>(true)) window->GetDescriptionMission(mission, &gameObject());
  }
}

void NewItemWindow::SetLore(const std::string& lore) {
  ClearContent();
  SetTitle("gm72b");
  if (engine::GameObject* card = AddCard(loreCardPrefab)) {
    if (Card* window = card->GetComponentInChildren<Card>(true)) window->GetDescriptionsLore(lore, &gameObject());
  }
}

// The card is a plain copy with nothing filled in. The costume is shown by animatorForCostume, a
// separate figure that the window refers to.
void NewItemWindow::SetCostume(const std::shared_ptr<const engine::AnimatorController>& controller) {
  ClearContent();
  SetTitle("gm72c");
  AddCard(simpleCardPrefab);
  if (animatorForCostume && controller) {
    // The controller goes in first, because Play looks for "Player_Win" among the states of the
    // controller that is set.
    animatorForCostume->SetController(controller);
    animatorForCostume->Play("Player_Win");
  }
}

// The names are keys: SetTitle looks up unlockName and cardName is looked up below. The text is
// passed on as it came, as a list of one line.
void NewItemWindow::SetSimpleImageCard(const engine::SpritePtr& s, const std::string& unlockName,
                                       const std::string& cardName, const std::string& text) {
  ClearContent();
  SetTitle(unlockName);
  if (engine::GameObject* card = AddCard(simpleImageCardPrefab)) {
    std::vector<std::string> lines{text};
    if (Card* window = card->GetComponentInChildren<Card>(true)) window->GetDesciptionsSimpleImage(s, Text(cardName), lines, &gameObject());
  }
}

// The object's own active flag tells which way to go. The way out only starts the animation and
// does not switch the object off here.
void NewItemWindow::ToggleInventory() {
  if (!animator) return;
  if (animator->gameObject().activeSelf()) {
    animator->Play("inventoryOut");
  } else {
    // Switched on before Play, since an animator on an inactive object does not play.
    animator->gameObject().SetActive(true);
    animator->Play("inventoryIn");
  }
}
