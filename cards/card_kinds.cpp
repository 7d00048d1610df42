// Card: the card kinds other than items, enemies and town structures. Plain texts, texts with a
// large picture, lore entries, heroes, ground tiles, townspeople, resource costs and pets; and
// the badges of a list of costs.
#include <algorithm>
#include <regex>

#include "cards/card.h"
#include "cards/card_text.h"
#include "combat/pet_master.h"
#include "core/highlight_text.h"
#include "core/pixel_art_sprites.h"
#include "frontend/lore.h"
#include "heroes/character.h"
#include "heroes/pet_item.h"
#include "heroes/pet_item2.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "town/overworld_resource_display_panel.h"
#include "town/selling_tile.h"
#include "town_people/overworld_npc.h"

namespace {

using card_text::Text;
using Row = Card::DescriptorTotal;

Row Plain(std::string line, bool flavor = false) {
  Row row;
  row.texts.push_back(std::move(line));
  row.flavor = flavor;
  return row;
}

// The current health goes in first, then "/y" is replaced by the maximum.
std::string HealthLine(int health, int maxHealth) {
  return card_text::Replace(card_text::FillX(Text("enemyHP"), std::to_string(health)), "/y", std::to_string(maxHealth));
}

/// The first sprite of a renderer under the object, or none.
const engine::SpriteRenderer* FirstRenderer(const engine::GameObject& object) {
  return object.GetComponentInChildren<engine::SpriteRenderer>(true);
}

}  // namespace

// The card kinds in this file, and the enemy cards, pass their finished rows through here, so they
// share one alignment.
void Card::Render(const Rows& rows) {
  SetPropertyTexts(rows, kTextAlignmentLeftMiddle);
}

// Scales the picture so that its diagonal is 170, whatever its proportions: a 30 by 40 sprite has
// a diagonal of 50 and becomes 102 by 136. The native size must be set first, or the scale would
// be worked out from the previous picture's size. A size near zero is set to zero instead of being
// divided by.
void Card::FitIcon(const engine::SpritePtr& sprite) {
  if (!iconSprite) return;
  iconSprite->sprite = sprite;
  iconSprite->SetNativeSize();
  engine::RectTransform& rect = iconSprite->rectTransform();
  const engine::Vector2 size = rect.sizeDelta();
  const float length = size.magnitude();
  rect.SetSizeDelta(length < 0.00001f ? engine::Vector2{} : size * (170 / length));
}

void Card::GetDescriptionsSimple(const std::vector<std::string>& descriptors, engine::GameObject* p) {
  parent = p;
  Rows rows;
  for (const std::string& text : descriptors) rows.push_back(Plain(text, true));
  Render(rows);
}

void Card::GetDesciptionsSimpleImage(const engine::SpritePtr& sprite, const std::string& title,
                                     std::vector<std::string>& descriptors, engine::GameObject* p) {
  if (iconSprite) {
    iconSprite->sprite = sprite;
    iconSprite->SetNativeSize();
    engine::RectTransform& rect = iconSprite->rectTransform();
    const engine::Vector2 size = rect.sizeDelta();
    // Here the longer side becomes 400 and the other follows in proportion, so 200 by 100 becomes
    // 400 by 200. A sprite with an empty side keeps its native size, which avoids a division by
    // zero.
    if (size.x > 0 && size.y > 0) {
      rect.SetSizeDelta(size.x > size.y ? engine::Vector2{400, size.y * 400 / size.x} : engine::Vector2{size.x * 400 / size.y, 400});
    }
  }
  if (displayName) {
    if (title.empty()) {
      // Without a title the label's parent object is hidden, and everything else under that parent
      // goes with it.
      if (engine::Transform* holder = displayName->transform().parent()) holder->gameObject().SetActive(false);
    } else {
      displayName->SetText(title);
    }
  }
  // The list is the caller's own and is changed in place: entries that are known keys are replaced
  // by their text, and others are kept as literal text.
  for (std::string& descriptor : descriptors) {
    if (card_text::KeyExists(descriptor)) descriptor = Text(descriptor);
  }
  GetDescriptionsSimple(descriptors, p);
}

void Card::GetDescriptionsLore(const std::string& loreName, engine::GameObject* p) {
  parent = p;
  if (displayName) displayName->SetText(Text(loreName));
  Lore* table = GetComponent<Lore>();
  // Without a lore table on the card only the title is set and no rows are rendered. With a table
  // but an unknown name, an empty list is rendered.
  if (!table) return;
  Rows rows;
  if (const Lore::LoreType* entry = table->GetLoreType(loreName)) {
    if (iconSprite) iconSprite->sprite = entry->sprite;
    for (const std::string& key : entry->descriptionKeys) rows.push_back(Plain(Text(key)));
  }
  Render(rows);
  // Comes after Render so that highlighters on any labels it adds would be switched off too.
  for (HighlightText* highlighter : gameObject().GetComponentsInChildren<HighlightText>(true)) highlighter->SetEnabled(false);
}

void Card::GetDescription(const Character& character) {
  if (iconSprite && !character.mapCharacterSprite.empty()) {
    iconSprite->sprite = PixelArtSprites::Get(character.mapCharacterSprite.front());
    iconSprite->SetNativeSize();
  }
  if (displayName) displayName->SetText(Text(character.characterNameKey));
  Render({Plain(Text(character.characterDescriptionKey))});
}

void Card::GetDescription(SellingTile& sellingTile) {
  parent = &sellingTile.gameObject();
  // A tile without a renderer keeps the icon the card already has.
  if (const engine::SpriteRenderer* renderer = FirstRenderer(sellingTile.gameObject())) FitIcon(renderer->sprite);
  if (itemType) itemType->SetText(Text("Ground"));
  if (itemRarity) itemRarity->SetText("");
  if (displayName) displayName->SetText(Text(Item2::GetDisplayName(sellingTile.gameObject().name)));
  // A tile has no descriptive rows, so an empty list is rendered.
  Render({});
}

void Card::GetDescription(Overworld_NPC& npc) {
  parent = &npc.gameObject();
  FitIcon(npc.defaultSprite);
  // Upper case comes first because the search below is case-sensitive. The 9 is the length of
  // "OVERWORLD", and the trim removes the space left behind: a display name "Overworld Baker" ends
  // as "BAKER", with "BAKER1" as the key of its description.
  std::string key = engine::Text::ToUpper(Item2::GetDisplayName(npc.gameObject().name));
  if (const size_t town = key.find("OVERWORLD"); town != std::string::npos) key.erase(town, 9);
  key = card_text::Trimmed(key);
  if (itemType) itemType->SetText("");
  if (itemRarity) itemRarity->SetText("");
  if (displayName) displayName->SetText(Text(key));
  Rows rows;
  if (card_text::KeyExists(key + "1")) rows.push_back(Plain(Text(key + "1")));
  Render(rows);
}

void Card::GetResourceCosts(const std::vector<Overworld_ResourceManager::Resource>& resources) {
  if (auto* panel = gameObject().GetComponentInChildren<Overworld_ResourceDisplayPanel>(true)) panel->SetupResources(resources);
}

// Turns effects into rows, gathering those with the same trigger under one row. Two effects
// sharing a trigger give one row with two texts; an effect without a trigger always gets a row of
// its own. The search covers every row already in the list, not just those added by this call.
void Card::AddCombatEffectRows(Rows& rows, const std::vector<std::shared_ptr<Item2::CombattEffect>>& effects,
                               bool removeToEnemy) {
  // Static, so the pattern is compiled once. The word boundaries limit it to the exact words: "to
  // enemies" is left alone.
  static const std::regex toEnemy(R"(\bto\s+enemy\b)");
  for (const auto& entry : effects) {
    if (!entry) continue;
    std::string line = GetEffectTotalDescription(*Item2::GetEffectTotalFromCombatEffect(*entry));
    if (removeToEnemy) line = std::regex_replace(line, toEnemy, "");
    // Trimmed after the removal, since "Deal 5 to enemy" would otherwise keep a trailing space.
    line = card_text::Trimmed(line);
    auto joined = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
      return row.trigger && entry->trigger && Item2::CheckIfSameTrigger(*row.trigger, *entry->trigger);
    });
    if (joined != rows.end()) {
      joined->texts.push_back(std::move(line));
    } else {
      Row& made = rows.emplace_back(Plain(std::move(line)));
      // The trigger is stored on the new row so that later effects can find and join it.
      made.trigger = entry->trigger;
    }
  }
}

namespace {

/// A pet's picture: its combat figure's first sprite, turned to face right.
void PetIcon(engine::Image* icon, const engine::GameObject* combatPetPrefab) {
  if (!icon || !combatPetPrefab) return;
  const engine::SpriteRenderer* renderer = combatPetPrefab->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!renderer) return;
  icon->sprite = renderer->sprite;
  icon->SetNativeSize();
  // The icon takes only the sprite, not the renderer's flip, so a figure that is not flipped is
  // mirrored here with a negative x scale.
  if (!renderer->flipX) icon->transform().SetLocalScale({-1, 1, 1});
}

}  // namespace

void Card::GetDescriptions(PetItem& petItem, engine::GameObject& p) {
  const PetMaster* master = petItem.petMaster.get();
  // Leaves before anything is touched, so without a master the card and its parent stay as they
  // were.
  if (!master) return;
  parent = &p;
  PetIcon(iconSprite.get(), master->combatPetPrefab.get());
  Rows rows{Plain(HealthLine(master->health, master->maxHealth))};
  // Energy values of 0 get no row.
  if (master->APonSummon != 0) rows.push_back(Plain(card_text::FillX(Text("petEnergySummon"), std::to_string(master->APonSummon))));
  if (master->APperTurn != 0) rows.push_back(Plain(card_text::FillX(Text("petEnergy"), std::to_string(master->APperTurn))));
  // Unlike on enemy cards, the words "to enemy" are kept here.
  AddCombatEffectRows(rows, master->petEffects, false);
  Render(rows);
}

// Shows only the picture and the health. The summon costs of this kind of pet are drawn separately
// by DrawPetSummonCosts.
void Card::GetDescriptions(PetItem2& petItem, engine::GameObject& p) {
  parent = &p;
  PetIcon(iconSprite.get(), petItem.combatPetPrefab.get());
  if (moveableSymbol) moveableSymbol->SetActive(false);
  Render({Plain(HealthLine(petItem.health, petItem.maxHealth))});
}

void Card::ShowCosts(Item2::CostList& costs, engine::GameObject* apCostText, engine::GameObject* manaText,
                     engine::GameObject* goldCostText) {
  using CostType = Item2::Cost::Type;
  for (auto [badge, type] : {std::pair{apCostText, CostType::energy}, std::pair{manaText, CostType::mana},
                             std::pair{goldCostText, CostType::gold}}) {
    if (!badge) continue;
    // The unset test uses the raw cost, and only the printed number is limited to 0 or more. A
    // cost reduced to -2 therefore shows a badge reading "0", while an unset cost hides it.
    const int cost = Item2::GetCurrentCost(type, costs);
    badge->SetActive(cost != Item2::kUnset);
    if (cost == Item2::kUnset) continue;
    if (auto* label = badge->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(std::to_string(std::max(cost, 0)));
  }
}
