// The immediate-mode GUI in the real window: its widgets and their Chinese labels look the same
// through the GPU and in software.
#include "platform/imgui/gui.h"
#include "platform/imgui/gui_behaviour.h"
#include "platform/core/game_object.h"
#include "window_fixture.h"

namespace window_testing {
namespace {

class Page : public engine::Cloneable<Page, engine::GuiBehaviour> {
 protected:
  void OnGUI() override {
    namespace Gui = engine::Gui;
    Gui::SetFontSize(30);
    Gui::BeginHorizontal();
    Gui::Label("api名称");
    Gui::TextField(apiName, 300);
    Gui::FlexibleSpace();
    (void)Gui::Button("清屏", {0, 50});
    Gui::Space(10);
    (void)Gui::Button("返回", {0, 50});
    Gui::EndHorizontal();
    Gui::Toggle(shareToList, "分享到列表");
    Gui::BeginScrollView(scroll, {640, 300});
    for (int line = 0; line < 20; ++line) Gui::Label("[12:00:0" + std::to_string(line % 10) + ".000] 调用 login {}");
    Gui::EndScrollView();
  }

 private:
  std::string apiName = "getPlatformInfo";
  bool shareToList = true;
  engine::Vector2 scroll;
};

TEST_F(GameWindow, TheGuiLooksTheSameThroughTheGpuAndInSoftware) {
  Window window(WindowDrawing::Gpu);
  ASSERT_TRUE(window.backend->ok());
  engine::GameObject::Create("TestMain")->AddComponent<Page>();
  window.game->RunFrames(3);
  ExpectBothPathsAlike(window, "gui-window");
}

}  // namespace
}  // namespace window_testing
