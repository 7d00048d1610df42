/*
 * Fills the item menu's prefab fields with templates fetched by name, registering each set of
 * readers before its templates are asked for. When a run is given, it also clones the second-press
 * prompt beside the finish button and hands it over hidden. If the button or the prompt template
 * is missing, that last part is skipped and neverMind and sureToChoose stay as they were.
 */
#include "app/item_menu_templates.h"

#include "cards/context_menu_manager.h"
#include "cards/item_menu_template_reader.h"
#include "core/pixel_art_sprites.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"
#include "town/town_template_readers.h"

namespace app {

void BuildItemMenuTemplates(ContextMenuManager& menu, const GameManager* run) {
  ItemMenuTemplateReader::RegisterAll();
  menu.contextMenuPrefab = engine::Templates::Get("ContextMenu");
  menu.contextMissonMenuPrefab = engine::Templates::Get("ContextMissonMenu");
  menu.scrollCardPrefab = engine::Templates::Get("ScrollCard");
  menu.scrollCardUnlockBarsPrefab = engine::Templates::Get("ScrollCardUnlockBars");
  // The item's research shows in the town's own research rows.
  TownTemplates::RegisterAll();
  menu.unlockBarPrefab = engine::Templates::Get("Research Row");
  menu.cardPrefabSimple = engine::Templates::Get("SimpleCard");
  menu.simpleCardMission = engine::Templates::Get("MissionCard");
  menu.mixedPotionSprite = PixelArtSprites::Get("items/Mixed Potion");
  // The finish button reads "Decline" while a pick may be declined; the prompt stands above it.
  if (!run) return;
  engine::GameObject* finish = run->finishReorganizingButton.get();
  engine::GameObject* prompt = engine::Templates::Get("SureToChoose");
  if (!finish || !prompt) return;
  menu.neverMind = finish->GetComponentInChildren<engine::TextLabel>(true);
  engine::GameObject* shown = engine::Instantiate(*prompt, finish->transform().parent());
  if (auto* rect = shown->GetComponent<engine::RectTransform>()) {
    const auto* button = finish->GetComponent<engine::RectTransform>();
    // The prompt has the button's parent, so its place is the button's anchored position plus 90
    // upward: a button at (540, -230) gives (540, -140). A button without a RectTransform counts
    // as (0, 0).
    rect->SetAnchoredPosition((button ? button->anchoredPosition() : engine::Vector2{}) + engine::Vector2{0, 90});
  }
  shown->SetActive(false);
  menu.sureToChoose = shown;
}

}  // namespace app
