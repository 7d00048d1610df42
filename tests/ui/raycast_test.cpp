/*
 * Checks which control a pointer reaches and what it is told. A screen position is cast through
 * the canvases, hits are ordered from the front, and the foremost one receives enter, down, up and
 * click. The main fixture stacks two equal buttons on two canvases, so that a change of order or
 * blocking shows in which of them records the click. The later tests check the conversion
 * underneath: canvas units to pixels with a scaler, and canvas units to world units for a canvas
 * tied to a camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/system/display.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Writes each pointer event down as the object's name and the event, so a single comparison checks
// both which events came and their order.
class PointerRecorder : public Cloneable<PointerRecorder>,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler {
 public:
  // The journal is borrowed from the test and must be set before the first pointer event arrives,
  // since the handlers write straight through it.
  std::vector<std::string>* journal = nullptr;
  void OnPointerEnter(PointerEventData&) override { journal->push_back(gameObject().name + " enter"); }
  void OnPointerExit(PointerEventData&) override { journal->push_back(gameObject().name + " exit"); }
  void OnPointerDown(PointerEventData&) override { journal->push_back(gameObject().name + " down"); }
  void OnPointerUp(PointerEventData&) override { journal->push_back(gameObject().name + " up"); }
};

// Both buttons cover 540 to 740 by 310 to 410, so a click at the centre could go to either, and
// only the canvases' sorting orders of 0 and 5 tell them apart.
class Raycasts : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeEventSystem();
    lower = MakeCanvas("Lower", 0);
    upper = MakeCanvas("Upper", 5);
    lowerButton = MakeControl<Button>("LowerButton", lower->transform(), {0, 0}, {200, 100});
    upperButton = MakeControl<Button>("UpperButton", upper->transform(), {0, 0}, {200, 100});
    lowerButton->onClick.AddListener([this] { clicks.push_back("lower"); });
    upperButton->onClick.AddListener([this] { clicks.push_back("upper"); });
    engine.RunFrames(1);
  }
  void Click(Vector2 at) {
    input.PressPointer(at);
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  HeadlessEngine engine;
  ScriptedInput input;
  Canvas* lower = nullptr;
  Canvas* upper = nullptr;
  Button* lowerButton = nullptr;
  Button* upperButton = nullptr;
  // Kept in order and never cleared by the fixture, so a second click in a test is appended to the
  // first.
  std::vector<std::string> clicks;
};

TEST_F(Raycasts, TopmostCanvasTakesTheClick) {
  Click({640, 360});
  EXPECT_EQ(clicks, (std::vector<std::string>{"upper"}));
  // Order -1 puts the upper canvas behind the lower one at 0, and the next click must follow the
  // new order without any rebuilding.
  upper->SetSortingOrder(-1);
  Click({640, 360});
  EXPECT_EQ(clicks, (std::vector<std::string>{"upper", "lower"}));
}

TEST_F(Raycasts, CanvasGroupThatDoesNotBlockRaysLetsTheClickThrough) {
  auto* group = upper->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Click({640, 360});
  EXPECT_EQ(clicks, (std::vector<std::string>{"lower"}));
  // A non-interactable group still takes the ray: the click stops there and does nothing.
  group->blocksRaycasts = true;
  group->interactable = false;
  Click({640, 360});
  // The list is unchanged from before: the lower button gained no second click, so the ray did not
  // pass through, and the upper one gained none, as its group is not interactable.
  EXPECT_EQ(clicks, (std::vector<std::string>{"lower"}));
}

TEST_F(Raycasts, RaycastAllOrdersByCanvasThenHierarchy) {
  // The overlay is a child of the upper button. Children are drawn over their parent, so it comes
  // before it in the hits, and the lower canvas follows after everything on the upper one.
  GameObject* overlay = MakeRect("Overlay", upperButton->transform(), {0, 0}, {50, 50});
  overlay->AddComponent<Image>();
  PointerEventData data;
  data.position = {640, 360};
  std::vector<RaycastResult> hits;
  EventSystem::current()->RaycastAll(data, hits);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.gameObject->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Overlay", "UpperButton", "LowerButton"}));

  data.position = {640 + 80, 360};  // outside the overlay, inside both buttons
  // The same vector is passed again and must end with two entries, so RaycastAll replaces earlier
  // results instead of adding to them. The overlay ends at 665, while the buttons reach 740.
  EventSystem::current()->RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name, "UpperButton");
  data.position = {10, 10};
  EventSystem::current()->RaycastAll(data, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(Raycasts, PointerEnterExitDownUpAndPointerOverUi) {
  std::vector<std::string> journal;
  upperButton->gameObject().AddComponent<PointerRecorder>()->journal = &journal;
  // The pointer starts away from the controls, so that coming onto the button is a real crossing
  // and gives an enter.
  input.MovePointer({10, 10});
  engine.RunFrames(1);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  input.MovePointer({640, 360});
  engine.RunFrames(1);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  // The press is 10 pixels beside the hover point but still on the button, so it brings no second
  // enter.
  input.PressPointer({650, 360});
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(1);
  input.MovePointer({10, 10});
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"UpperButton enter", "UpperButton down", "UpperButton up", "UpperButton exit"}));
  // Pressing the button selected it, and moving the pointer away does not take the selection back.
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &upperButton->gameObject());
}

TEST_F(Raycasts, ReleasingOutsideThePressedButtonDoesNotClick) {
  input.PressPointer({640, 360});
  engine.RunFrames(1);
  input.MovePointer({20, 20});
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(1);
  // A click needs the release on the control that took the press. Here it comes at (20, 20), so
  // neither button counts one.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Raycasts, TouchesAreSeparatePointers) {
  // The finger has an id of 4 and the mouse pointer is never used, so a touch must be able to
  // press and click by itself.
  input.BeginTouch(4, {640, 360});
  engine.RunFrames(1);
  input.EndTouch(4);
  engine.RunFrames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"upper"}));
}

TEST(CanvasScaling, ScalerFitsTheReferenceResolutionToTheScreen) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Scaled", 0);
  // A match of 1 scales by height alone: 1440 pixels against a reference of 720 give the factor 2.
  // The canvas then measures 2560 / 2 by 1440 / 2 of its own units.
  canvas->gameObject().AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  Screen::SetResolution(2560, 1440, false);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_EQ(canvas->rectTransform().rect().size(), Vector2(1280, 720));
  GameObject* corner = MakeRect("TopRight", canvas->transform(), {0, 0}, {100, 100});
  auto* rect = corner->GetComponent<RectTransform>();
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({0, 0});
  auto corners = rect->GetWorldCorners();
  EXPECT_EQ(Vector2(corners[2]), Vector2(2560, 1440));
  // The world corners are in pixels here, so the 100 units of the rectangle span 200 pixels back
  // from the top right corner: 2560 - 200 and 1440 - 200.
  EXPECT_EQ(Vector2(corners[0]), Vector2(2360, 1240));
}

}  // namespace

namespace {

TEST(CameraCanvas, StandsInFrontOfItsCameraInWorldUnits) {
  HeadlessEngine engine;
  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  auto* camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 5.625f;  // 720 pixels over 11.25 units: 64 pixels per unit
  eye->transform().SetPosition({3, 2, -10});
  MakeEventSystem();
  Canvas* canvas = MakeCanvas("Canvas", 0);
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  auto* button = MakeControl<Button>("Button", canvas->transform(), {0, 0}, {128, 64});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  engine.RunFrames(1);
  auto corners = button->GetComponent<RectTransform>()->GetWorldCorners();
  // At 64 pixels per unit the button measures 2 by 1 world units. Centred on the camera at (3, 2),
  // it runs from (2, 1.5) to (4, 2.5).
  EXPECT_EQ(Vector2(corners[0]), Vector2(2, 1.5f));
  EXPECT_EQ(Vector2(corners[2]), Vector2(4, 2.5f));
  EXPECT_EQ(canvas->ScreenToWorld({640 + 64, 360}), Vector2(4, 2));

  ScriptedInput input;
  // The point is 60 right and 30 up from the centre, just inside the half size of 64 by 32, so the
  // ray must agree with the drawn place nearly to the edge.
  input.PressPointer({640 + 60, 360 + 30});
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  eye->transform().SetPosition({10, 0, -10});  // the canvas follows its camera
  // The canvas is placed anew during the frame. Its centre is then (10, 0), and the button's lower
  // left corner lies one unit left and half a unit down.
  engine.RunFrames(1);
  EXPECT_EQ(Vector2(button->GetComponent<RectTransform>()->GetWorldCorners()[0]), Vector2(9, -0.5f));
}

TEST(CameraCanvas, CoversALetterboxedCamerasPictureAndScalesToIt) {
  HeadlessEngine engine;
  Screen::SetResolution(1024, 768, false);
  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  auto* camera = eye->AddComponent<Camera>();
  camera->rect = {0, 0.125f, 1, 0.75f};  // 1024x576 of the window, bars above and below
  MakeEventSystem();
  Canvas* canvas = MakeCanvas("Canvas", 0);
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The picture of 1024 by 576 has the same shape as the reference, and width and height both give
  // a factor of 0.8. Its height is therefore 576 / 0.8 = 720 units; scaling to the whole window
  // would give a taller canvas.
  scaler->referenceResolution = {1280, 720};
  engine.RunFrames(1);
  const auto corners = canvas->GetComponent<RectTransform>()->GetWorldCorners();
  // The picture starts an eighth of 768 pixels up, at 96, and ends 576 higher, at 672. The canvas
  // must end there too and stay off the bars.
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[0]).y, 96, 0.01f);
  EXPECT_NEAR(camera->WorldToScreenPoint(corners[2]).y, 672, 0.01f);
  EXPECT_NEAR(canvas->GetComponent<RectTransform>()->sizeDelta().y, 720, 0.01f) << "laid out at the picture's size";
  Screen::SetResolution(1280, 720, false);
}

}  // namespace
