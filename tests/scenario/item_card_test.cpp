// The item card in Dadod's battle scene: a tap on an item shows its card with its name and
// rows; the item menu's viewer shows the same card pinned. The card is drawn by the software
// renderer and kept as artifacts/item_card.png.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "battle_scene.h"
#include "cards/card.h"
#include "cards/card_effect_property.h"
#include "cards/card_manager.h"
#include "frontend/scroll_card.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Effect = Item2::Effect;

class ItemCardBattle : public BattleScene {
 protected:
  ItemCardBattle() { PracticeItem("Practice Sword", Effect::Type::Damage, 5, Effect::Target::enemy, {190, 190, 200, 255}); }
};

TEST_F(ItemCardBattle, ATapShowsTheItemsCardAndTheViewerPinsIt) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}}, {"Practice Sword"});
  ASSERT_NE(CardManager::main(), nullptr) << "the scene holds the glossary";
  EXPECT_FALSE(CardManager::main()->stringsDict.empty()) << "its terms are in the current language";
  ItemMovement* sword = Item("Practice Sword");
  ASSERT_NE(sword, nullptr);

  Tap(At(*sword));
  ASSERT_NE(sword->previewCard.get(), nullptr);
  Card* card = sword->previewCard->GetComponentInChildren<Card>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->displayName->text().empty()) << "the item's name";
  EXPECT_GE(card->cardPropertiesParent->childCount(), 1) << "its effect's row";
  EXPECT_EQ(card->canvasGroup->alpha, 1) << "faded in";
  // The tap selected the item in the menu: its card sits at a fixed side, whole on the screen.
  EXPECT_EQ(std::abs(card->deltaX), 900);
  const auto screen = card->canvasRect->GetWorldCorners();
  for (const engine::Vector3& corner : card->rectTransform->GetWorldCorners()) {
    EXPECT_GE(corner.x, screen[0].x - 1e-3f);
    EXPECT_LE(corner.x, screen[2].x + 1e-3f);
    EXPECT_GE(corner.y, screen[0].y - 1e-3f);
    EXPECT_LE(corner.y, screen[2].y + 1e-3f);
  }
  const std::string name = card->displayName->text();

  ClickButton(*MenuButton(ContextMenuButton::Type::viewCard));
  ScrollCard* viewer = engine::FindObjectOfType<ScrollCard>();
  ASSERT_NE(viewer, nullptr);
  Card* pinned = viewer->GetComponentInChildren<Card>();
  ASSERT_NE(pinned, nullptr);
  EXPECT_TRUE(pinned->stuck);
  EXPECT_EQ(pinned->displayName->text(), name) << "the hover card made way for the pinned one";
  EXPECT_EQ(pinned->deltaX, 0) << "while the viewer is open its card stays where the viewer holds it";
  engine.RunSeconds(0.5f);

  engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shot);
  const auto folder = engine::source_tree::Content().parent_path() / "artifacts";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> png = shot->EncodeToPNG();
  std::ofstream(folder / "item_card.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  EXPECT_GT(std::filesystem::file_size(folder / "item_card.png"), 0u);
}

}  // namespace
}  // namespace scenario
