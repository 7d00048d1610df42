/*
 * Compares a gift's object name with the gift actions in list order, shows the reply through the
 * townsperson and fires the matching event. Without an npc the text is skipped but the event still
 * fires.
 */
#include "town_people/overworld_gift_receiver.h"

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/text/text.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/overworld_npc.h"

namespace {

// Ignores case and outer spaces, so " Apple" matches "apple".
std::string Comparable(const std::string& name) { return engine::Text::ToLower(std::string(engine::Text::Trim(name))); }

std::string Translated(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

}  // namespace

void Overworld_GiftReceiver::Start() {
  if (!npc) npc = GetComponent<Overworld_NPC>();
}

void Overworld_GiftReceiver::ReceiveGift(const Item2& item) {
  const std::string given = Comparable(item.gameObject().name);
  // The first match returns, so an "any" entry hides those after it.
  for (GiftAction& giftAction : giftActions) {
    const std::string wanted = Comparable(giftAction.giftName);
    if (wanted == given || wanted == "any") {
      TakeAction(giftAction);
      return;
    }
  }
  if (npc) npc->ShowShortText(Translated(noResponseText));
}

void Overworld_GiftReceiver::TakeAction(GiftAction& giftAction) {
  if (npc) npc->ShowShortText(Translated(giftAction.responseText));
  giftAction.action.Invoke();
}

void Overworld_GiftReceiver::MarkMetaProgress(MetaProgressRecords::MetaProgressMarker marker) {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddMetaProgressMarker(marker);
}
