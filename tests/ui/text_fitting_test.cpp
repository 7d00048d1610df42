// Labels that space their characters and size their text to fit (card lines, enemy names,
// mission titles), and pictures that keep their sprite's proportions (item tiles).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object_registry.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/text_label.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

TextLabel* MakeLabel(Transform& parent, Vector2 size, std::string text, float fontSize) {
  auto* label = MakeRect("Label", parent, {0, 0}, size)->AddComponent<TextLabel>();
  label->fontSize = fontSize;
  label->SetText(std::move(text));
  return label;
}

TEST(TextLabels, CharacterSpacingIsInHundredthsOfTheCharactersSize) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Canvas", 0);
  struct Case {
    const char* text;
    float fontSize, spacing;
  };
  const Case cases[] = {
      {"WWWW", 40, -10},                  // each of four characters 4 px closer
      {"Bramble Shambler King", 31, -6},  // an enemy name of 21 characters: −0.3 × length
      {"A line / in italics", 36, -2},    // a card line that starts with "/"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The 2000 px box keeps each text on one line, so the difference in content width comes from
    // the spacing alone.
    TextLabel* plain = MakeLabel(canvas->transform(), {2000, 200}, c.text, c.fontSize);
    TextLabel* spaced = MakeLabel(canvas->transform(), {2000, 200}, c.text, c.fontSize);
    spaced->characterSpacing = c.spacing;
    const TextInfo& before = plain->textInfo();
    const TextInfo& after = spaced->textInfo();
    const int count = before.characterCount;
    // The spacing applies to the last character too, so the factor is the full count. In the first
    // case -10 * 40 / 100 is -4 px each, and four characters lose 16 px.
    EXPECT_NEAR(before.contentWidth - after.contentWidth, -c.spacing * c.fontSize / 100 * count, 0.01f);
    EXPECT_NEAR(after.characterInfo[1].origin.x - after.characterInfo[0].origin.x,
                before.characterInfo[1].origin.x - before.characterInfo[0].origin.x + c.spacing * c.fontSize / 100, 0.01f);
  }
}

TEST(TextLabels, AutomaticSizingPicksTheLargestWholeSizeThatFits) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Canvas", 0);
  struct Case {
    const char* text;
    Vector2 size;
    bool wrap;
  };
  const Case cases[] = {
      {"The Bramble", {300, 80}, true},
      {"Defeat the Rat King three times in the deep cave", {300, 80}, true},
      {"A title on one line", {240, 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLabel* title = MakeLabel(canvas->transform(), c.size, c.text, 36);
    title->enableWordWrapping = c.wrap;
    title->enableAutoSizing = true;
    title->fontSizeMin = 10;
    title->fontSizeMax = 72;
    const TextInfo& fitted = title->textInfo();
    const float chosen = fitted.characterInfo[0].pointSize;
    EXPECT_EQ(chosen, std::floor(chosen));
    EXPECT_LE(fitted.contentWidth, c.size.x);
    EXPECT_LE(fitted.contentHeight, c.size.y);
    // At 72 the upper limit decides, so there is no larger size to compare. Below it, a label of
    // fixed size one step up must overflow in width or height, which shows that the chosen size is
    // the largest.
    if (chosen < 72) {
      TextLabel* larger = MakeLabel(canvas->transform(), c.size, c.text, chosen + 1);
      larger->enableWordWrapping = c.wrap;
      const TextInfo& over = larger->textInfo();
      EXPECT_TRUE(over.contentWidth > c.size.x || over.contentHeight > c.size.y) << "one size larger would not fit";
    }
  }
  // A 20 by 5 box cannot hold this text even at 14, so the lower limit wins over fitting.
  TextLabel* cramped = MakeLabel(canvas->transform(), {20, 5}, "Far too long for its box", 36);
  cramped->enableAutoSizing = true;
  cramped->fontSizeMin = 14;
  EXPECT_EQ(cramped->textInfo().characterInfo[0].pointSize, 14) << "nothing fits: the smallest size";
}

TEST(UiImages, APictureThatKeepsItsAspectFillsAsMuchOfItsRectangleAsItCan) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Canvas", 0);
  // The 64 by 32 picture is twice as wide as it is high, so in a 200 by 200 rectangle the width
  // limits it and it covers 200 by 100.
  auto wide = std::make_shared<Texture2D>(64, 32);
  wide->Fill(Color32::From(Color::red()));
  struct Case {
    Vector2 pivot;
    int filledFromY, filledToY;  // screen rows (y up) the 200 x 100 picture covers
  };
  // The pivot decides where the 100 spare rows go: half on each side at 0.5, all above the picture
  // at 0, all below it at 1.
  const Case cases[] = {{{0.5f, 0.5f}, 310, 410}, {{0.5f, 0}, 260, 360}, {{0.5f, 1}, 360, 460}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pivot.y);
    GameObject* tile = MakeRect("Tile", canvas->transform(), {0, 0}, {200, 200});
    auto* rect = tile->GetComponent<RectTransform>();
    rect->SetPivot(c.pivot);
    // Moving by the pivot's distance from the middle cancels the pivot: at pivot y 0 the offset is
    // -100, and the square still spans rows 260 to 460.
    rect->SetAnchoredPosition({0, (c.pivot.y - 0.5f) * 200});  // the same square on screen
    auto* image = tile->AddComponent<Image>();
    image->sprite = Sprite::Create(wide);
    image->preserveAspect = true;
    engine.RunFrames(1);
    TexturePtr frame = RenderSystem::current().CaptureFrame();
    const Color32 red = Color32::From(Color::red());
    // The samples sit 2 or 3 px to either side of an edge, so rounding or filtering at the edge
    // itself does not matter.
    EXPECT_EQ(frame->GetPixel32(640, c.filledFromY + 2), red);
    EXPECT_EQ(frame->GetPixel32(640, c.filledToY - 2), red);
    EXPECT_NE(frame->GetPixel32(640, c.filledFromY - 3), red);
    EXPECT_NE(frame->GetPixel32(640, c.filledToY + 3), red);
    EXPECT_EQ(frame->GetPixel32(542, c.filledFromY + 2), red) << "the rectangle's full width";
    EXPECT_NE(frame->GetPixel32(537, c.filledFromY + 2), red);
    // Removed at once, because a tile left from an earlier case would paint red into rows that a
    // later case expects to be free of it.
    DestroyImmediate(tile);
  }
}

}  // namespace
