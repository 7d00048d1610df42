#pragma once
// Overworld_GiftReceiver: a townsperson who answers what the hero gives: the first gift action
// naming the item (or "any") answers with its line in the bubble and its event; a gift nobody
// named gets the townsperson's no-thanks line. The lines are localisation keys, shown in the
// player's language.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/ui_event.h"
#include "saves/meta_progress_records.h"

class Item2;
class Overworld_NPC;

class Overworld_GiftReceiver : public engine::Cloneable<Overworld_GiftReceiver> {
 public:
  struct GiftAction {
    /// The item's object name; "any" answers every gift.
    std::string giftName;
    std::string responseText;
    engine::UiEvent<> action;
  };

  std::vector<GiftAction> giftActions;
  std::string noResponseText;
  engine::Ref<Overworld_NPC> npc;

  void ReceiveGift(const Item2& item);
  virtual void TakeAction(GiftAction& giftAction);
  void MarkMetaProgress(MetaProgressRecords::MetaProgressMarker marker);

 protected:
  void Start() override;
};
