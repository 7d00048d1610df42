// A confirmation about an item shows the item's card pinned in the box, its keywords hoverable.
#include "battle_scene.h"
#include "cards/card.h"
#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "platform/ui/button.h"

namespace scenario {
namespace {

// Opens a hero-only battle scene, asks a question about an item that has a card, checks the card
// in the box, then answers no and expects the box to be gone.
class ConfirmationCard : public BattleScene {};

TEST_F(ConfirmationCard, AConfirmationAboutAnItemPinsItsCardInTheBox) {
  Open({Character::CharacterName::Dadod, {}});
  ItemMovement* item = nullptr;
  // The loop does not stop at a match, so the last item with a card prefab is used; which one does
  // not matter here.
  for (ItemMovement* candidate : engine::FindObjectsOfType<ItemMovement>()) {
    if (candidate->cardPrefab) item = candidate;
  }
  ASSERT_NE(item, nullptr);
  // The accept action is empty because this test only presses the no button.
  Confirm* box = ConfirmationManager::CreateConfirmation("Sell it?", [] {}, item);
  ASSERT_NE(box, nullptr);
  engine.RunFrames(2);
  ASSERT_TRUE(box->cardArea->activeSelf());
  Card* card = box->cardArea->GetComponentInChildren<Card>(true);
  ASSERT_NE(card, nullptr) << "the item's card is in the box";
  EXPECT_TRUE(card->stuck);
  EXPECT_FALSE(card->deleteOnDeactivate);
  PressButton(box->noButton->gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(engine::FindObjectOfType<Confirm>(), nullptr);
}

}  // namespace
}  // namespace scenario
