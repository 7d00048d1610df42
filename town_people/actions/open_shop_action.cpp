/*
 * Swaps the conversation panel for the shop of the keeper found under the object talked to. Start
 * stores the opened shop in atlas, and StillRuns polls it until it reports finished.
 */
#include "town_people/actions/open_shop_action.h"

#include "heroes/authored_fields.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "town/store_atlas.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_shop_keeper.h"

std::unique_ptr<OpenShopAction> OpenShopAction::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<OpenShopAction>();
}

void OpenShopAction::Start(engine::DialogueController&) {
  Overworld_ConversationManager* talk = Overworld_ConversationManager::main;
  if (!talk) return;
  // The old panel coroutine is stopped before its handle is overwritten; afterwards the handle
  // would name the shrinking one and the old one could no longer be stopped through it.
  talk->StopCoroutine(talk->showConversationCoroutine);
  talk->showConversationCoroutine = talk->StartCoroutine(talk->ShrinkAndDisableOverTime(0));
  engine::Transform* talkedTo = talk->interactiveObject.get();
  auto* keeper = talkedTo ? talkedTo->gameObject().GetComponentInChildren<Overworld_ShopKeeper>() : nullptr;
  if (keeper) atlas = keeper->OpenShop(true);
}

// An empty atlas, as when no keeper was found, means no wait.
bool OpenShopAction::StillRuns(engine::DialogueController&) { return atlas && !atlas->finished; }
