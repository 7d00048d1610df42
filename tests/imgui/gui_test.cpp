// The immediate-mode GUI in a headless frame: scripted input clicks a button, types into a text
// field and flips a toggle, and the page's code sees each in the frame the input arrives.
#include "platform/imgui/gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/imgui/gui_behaviour.h"
#include "platform/input/scripted_input.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/system/display.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// A page as the SDK's test pages lay theirs out: a row with a field and a button pushed to the
// right edge, then a toggle, then a scrolled message log.
class Page : public Cloneable<Page, GuiBehaviour> {
 public:
  std::string apiName;
  bool shareToList = false;
  std::vector<std::string> messages{"调用 login", "login返回 1, succ"};
  int clearedAt = -1, typedAt = -1, flippedAt = -1;
  Rect clearButton, field, toggle, picture;
  Vector2 scroll;
  std::shared_ptr<Texture2D> red = [] {
    auto texture = std::make_shared<Texture2D>(8, 8);
    texture->Fill({255, 0, 0, 255});
    return texture;
  }();

 protected:
  void OnGUI() override {
    Gui::SetFontSize(30);
    Gui::BeginHorizontal();
    Gui::Label("api名称");
    if (Gui::TextField(apiName, 300)) typedAt = Time::frameCount();
    field = Gui::LastItemRect();
    Gui::FlexibleSpace();
    if (Gui::Button("清屏", {0, 50})) {
      messages.clear();
      clearedAt = Time::frameCount();
    }
    clearButton = Gui::LastItemRect();
    Gui::EndHorizontal();
    if (Gui::Toggle(shareToList, "分享到列表")) flippedAt = Time::frameCount();
    toggle = Gui::LastItemRect();
    Gui::BeginScrollView(scroll, {600, 200});
    for (const std::string& message : messages) Gui::Label(message);
    Gui::EndScrollView();
    Gui::Image(*red, {40, 40});
    picture = Gui::LastItemRect();
  }
};

class GuiTest : public ::testing::Test {
 protected:
  /// Presses and releases the pointer over `target`; the click lands in the frame of the release.
  int Click(Rect target) {
    input.PressPointer(target.center());
    engine.Step();
    input.ReleasePointer();
    engine.Step();
    return Time::frameCount();
  }

  HeadlessEngine engine;
  ScriptedInput input;
  Page& page = *GameObject::Create("TestMain")->AddComponent<Page>();
};

TEST_F(GuiTest, AClickATypedTextAndAFlippedToggleAreSeenByThePageInTheFrameTheyArrive) {
  // The first frame shows which characters the font needs, the second measures the row.
  engine.RunFrames(3);
  EXPECT_NEAR(page.clearButton.xMax(), float(Screen::width()), 1.0f) << "pushed to the right edge";
  EXPECT_NEAR(page.clearButton.height, 50, 0.5f);

  EXPECT_EQ(Click(page.clearButton), page.clearedAt);
  EXPECT_TRUE(page.messages.empty());

  Click(page.field);  // gives the field the keys
  input.TypeText(U"login");
  engine.Step();
  EXPECT_EQ(page.apiName, "login");
  EXPECT_EQ(page.typedAt, Time::frameCount());

  EXPECT_EQ(Click(page.toggle), page.flippedAt);
  EXPECT_TRUE(page.shareToList);
}

TEST_F(GuiTest, TheWidgetsInSightAreListedWithWhereTheyLay) {
  page.messages.assign(40, "一行");  // more than the log's view holds
  engine.RunFrames(3);
  const std::vector<Gui::DrawnItem>& items = Gui::DrawnItems();
  const auto button = std::ranges::find(items, std::string("清屏"), &Gui::DrawnItem::text);
  ASSERT_NE(button, items.end());
  EXPECT_EQ(button->kind, Gui::ItemKind::Button);
  EXPECT_EQ(button->rect.center(), page.clearButton.center());
  const auto lines = std::ranges::count(items, std::string("一行"), &Gui::DrawnItem::text);
  EXPECT_GT(lines, 0);
  EXPECT_LT(lines, 40) << "lines scrolled out of sight are left out";
}

TEST_F(GuiTest, TheGuiDrawsOverTheFrameAndStopsWithItsPage) {
  engine.RunFrames(3);
  const TexturePtr frame = RenderSystem::current().CaptureFrame();
  // Inside the button's frame, left of its label: the button's colour, not the cleared screen.
  const Color inButton = frame->GetPixel(int(page.clearButton.x + 3), int(page.clearButton.center().y));
  EXPECT_GT(inButton.b, 0.2f);
  EXPECT_GT(inButton.b, inButton.r);
  const Color inPicture = frame->GetPixel(int(page.picture.center().x), int(page.picture.center().y));
  EXPECT_GT(inPicture.r, 0.9f) << "the picture shows";
  EXPECT_LT(inPicture.g, 0.1f);

  page.SetEnabled(false);
  engine.Step();
  const TexturePtr after = RenderSystem::current().CaptureFrame();
  EXPECT_NE(after->GetPixel(int(page.clearButton.x + 3), int(page.clearButton.center().y)), inButton);
}

}  // namespace
