// Pictures of the town drawn by the software renderer, kept for CI as artifacts/town.png and,
// with the store's shop open over it and the well on show, artifacts/town-shop.png.
#include <filesystem>
#include <set>

#include "core/langauge_manager.h"
#include "platform/core/object_registry.h"
#include "platform/render/render_system.h"
#include "tests/scenario/overworld_fixture.h"
#include "tests/support/kept_picture.h"
#include "presentation/item_atlas_button.h"
#include "town/store_atlas.h"

namespace scenario {
namespace {

size_t Colours(const engine::Texture2D& shot) {
  std::set<uint32_t> colours;
  for (const engine::Color32& c : shot.rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
  return colours.size();
}

TEST_F(OverworldFixture, AScreenshotOfTheTownAndOfItsShop) {
  LangaugeManager::main->ChooseLanague(0);  // CI's pictures in English
  engine::GameObject& store = Place("Store", {-6, 0, 0});
  engine.RunSeconds(2);
  engine::TexturePtr town = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(town);
  EXPECT_GE(Colours(*town), 8u) << "not blank";
  EXPECT_GT(std::filesystem::file_size(KeepPicture(*town, "town.png")), 0u);

  TapAt(store.transform().position());
  ASSERT_TRUE(engine.RunUntil([] { return engine::FindObjectOfType<StoreAtlas>() != nullptr; }, 15));
  engine.RunSeconds(0.5f);
  // The offer on show: the well's card and price.
  StoreAtlas* atlas = engine::FindObjectOfType<StoreAtlas>();
  for (engine::Transform* entry : atlas->itemButtonParent->children()) {
    if (entry->gameObject().GetComponent<ItemAtlasButton>()->key == "WELL") PressButton(entry->gameObject());
  }
  engine.RunSeconds(0.3f);
  engine::TexturePtr shop = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shop);
  EXPECT_GT(std::filesystem::file_size(KeepPicture(*shop, "town-shop.png")), 0u);
}

}  // namespace
}  // namespace scenario
