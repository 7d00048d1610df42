/*
 * Drives the controls as a player would and checks the state they end in. A scripted input queues
 * a pointer, wheel, touch or key change, and the following engine frame delivers it through the
 * event system, so each change needs a frame before its effect can be read. The canvas centre lies
 * at pixel (640, 360) and one canvas unit is one pixel here, so a control placed at x 100 is
 * tapped at 740. The layout test at the end uses no input and only compares positions after a
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/on_screen_joystick.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    events = MakeEventSystem();
    canvas = MakeCanvas("Canvas", 0);
    engine.RunFrames(1);
  }
  // Press and release each get a frame of their own, so that the event system sees a pointer going
  // down and then up at the same place, which is what makes a click.
  void Tap(Vector2 at) {
    input.PressPointer(at);
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  HeadlessEngine engine;
  ScriptedInput input;
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(Controls, TogglesFlipAndAGroupKeepsOneOn) {
  auto* group = GameObject::Create("Group", &canvas->transform())->AddComponent<ToggleGroup>();
  auto* a = MakeControl<Toggle>("A", canvas->transform(), {-100, 0});
  auto* b = MakeControl<Toggle>("B", canvas->transform(), {100, 0});
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetIsOn(true);
  Tap({740, 360});
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  // B is already on, so this tap asks it to turn off, which would leave the group with none.
  Tap({740, 360});  // the last one on stays on
  EXPECT_TRUE(b->isOn());
}

TEST_F(Controls, SliderFollowsThePointerAndMoves) {
  auto* slider = MakeControl<Slider>("Slider", canvas->transform(), {0, 0}, {200, 20});
  slider->SetRange(0, 10);
  slider->wholeNumbers = true;
  // The slider is 200 wide around 640 and so runs from 540 to 740. Pixel 590 is 50 along, a
  // quarter of the way, and the raw value of 2.5 becomes 3.
  input.PressPointer({640 - 50, 360});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 3);  // a quarter along 0..10 rounds to 2.5 -> whole numbers
  // The pointer is still held, so this is a drag; 740 is the right end and gives the maximum.
  input.MovePointer({640 + 100, 360});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  input.ReleasePointer();
  engine.RunFrames(1);
  // Keys go to the selected control, so the slider is selected before the arrow is pressed. With
  // whole numbers one press steps by one, from 10 to 9.
  slider->Select();
  input.PressKey(KeyCode::LeftArrow);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 9);
}

TEST_F(Controls, ScrollViewScrollsByWheelAndStaysInside) {
  GameObject* view = MakeRect("Scroll View", canvas->transform(), {0, 0}, {200, 100});
  view->AddComponent<Image>();
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->scrollSensitivity = 10;
  GameObject* content = MakeRect("Content", view->transform(), {0, 0}, {200, 300});
  auto* contentRect = content->GetComponent<RectTransform>();
  // Anchoring the content to the viewport's top edge, with its pivot on its own top edge, makes an
  // anchored y of 0 mean scrolled to the top. The y then grows as the content moves up. The
  // horizontal anchors stretch, so a size delta of 0 keeps the content as wide as the view.
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, 300});
  contentRect->SetAnchoredPosition({0, 0});
  scroll->content = contentRect;
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  input.MovePointer({640, 360});
  // Three notches at a sensitivity of 10 make the 30 units checked below.
  input.TurnWheel(-3);  // down: the content moves up by 30
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 30);
  input.TurnWheel(50);  // far up: clamped at the top
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 0);
  // A normalized position of 0 is the bottom. Content 300 high in a view 100 high can travel 200,
  // and that is the offset expected.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 200);
  // An entry scrolled out of the viewport takes no clicks.
  auto* entry = MakeControl<Button>("Entry", content->transform(), {0, -250}, {200, 40});
  int clicks = 0;
  entry->onClick.AddListener([&] { ++clicks; });
  // Back at the top, the entry lies below the 100 visible units. The tap is aimed at the entry's
  // real screen position, so only the mask can keep the click from it.
  scroll->SetVerticalNormalizedPosition(1);
  Vector2 entryPoint = ScreenCentre(entry->gameObject());
  Tap(entryPoint);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, DropdownOpensAListAndChoosing) {
  auto* dropdown = MakeControl<Dropdown>("Dropdown", canvas->transform(), {0, 0}, {200, 40});
  auto* caption = MakeRect("Label", dropdown->transform(), {0, 0}, {200, 40})->AddComponent<TextLabel>();
  // The caption covers the whole dropdown. With its raycast target off, the tap's ray meets the
  // dropdown itself.
  caption->raycastTarget = false;
  dropdown->captionText = caption;
  dropdown->AddOptions({"Easy", "Normal", "Hard"});
  EXPECT_EQ(caption->text(), "Easy");
  int changes = 0;
  // The listener is added after the options, so whatever filling the list does to the value is not
  // counted. The one change expected at the end comes from choosing Hard, and opening the list
  // adds none.
  dropdown->onValueChanged.AddListener([&](int) { ++changes; });
  Tap({640, 360});
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->items().size(), 3u);
  Tap(ScreenCentre(*dropdown->items()[2]));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Hard");
  EXPECT_EQ(changes, 1);
}

TEST_F(Controls, InputFieldTakesTypedTextUntilEnter) {
  auto* field = MakeControl<InputField>("Name", canvas->transform(), {0, 0}, {300, 40});
  auto* label = MakeRect("Text", field->transform(), {0, 0}, {300, 40})->AddComponent<TextLabel>();
  field->textComponent = label;
  field->characterLimit = 5;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  Tap({640, 360});
  ASSERT_TRUE(field->isFocused());
  // The limit of 5 counts characters, not bytes: the kept text has five characters but takes six
  // bytes in UTF-8, as the accented letter needs two. The last three typed digits are dropped.
  input.TypeText(U"Zoé12345");
  engine.RunFrames(1);
  EXPECT_EQ(field->text(), "Zoé12");
  input.PressKey(KeyCode::Backspace);
  engine.RunFrames(1);
  input.ReleaseKey(KeyCode::Backspace);
  // Return ends the edit, which takes the focus away and hands the final text to the listener.
  // Backspace had removed the 2, leaving four characters.
  input.PressKey(KeyCode::Return);
  engine.RunFrames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "Zoé1");
  EXPECT_EQ(label->text(), "Zoé1");
}

TEST_F(Controls, JoystickThumbFollowsTheTouchWithinItsRange) {
  GameObject* area = MakeRect("Joystick", canvas->transform(), {-400, -200}, {200, 200});
  area->AddComponent<Image>();
  auto* stick = area->AddComponent<OnScreenJoystick>();
  stick->thumb = MakeRect("Thumb", area->transform(), {0, 0}, {60, 60})->GetComponent<RectTransform>();
  Vector2 centre{640 - 400, 360 - 200};
  input.BeginTouch(1, centre + Vector2{10, 0});
  engine.RunFrames(1);
  EXPECT_TRUE(stick->isDragging());
  EXPECT_EQ(stick->thumb->anchoredPosition(), Vector2(10, 0));
  // The touch is now 90 units above the centre, but the thumb stops at 50. The value is the offset
  // as a share of that range, so it is exactly (0, 1), whereas the first touch at 10 units moved
  // the thumb without reaching the limit.
  input.MoveTouch(1, centre + Vector2{0, 90});
  engine.RunFrames(1);
  EXPECT_EQ(stick->thumb->anchoredPosition(), Vector2(0, 50));
  EXPECT_EQ(stick->value(), Vector2(0, 1));
  input.EndTouch(1);
  engine.RunFrames(1);
  EXPECT_FALSE(stick->isDragging());
  EXPECT_EQ(stick->thumb->anchoredPosition(), Vector2::zero());
  stick->SetVisible(false);
  EXPECT_FALSE(stick->isVisible());
}

TEST_F(Controls, LayoutGroupsPlaceTheirChildren) {
  GameObject* column = MakeRect("Column", canvas->transform(), {0, 0}, {200, 400});
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  vertical->spacing = 10;
  // The values are left, right, top and bottom. The column spans 540 to 740 across and 160 to 560
  // up, so the first child's top left corner belongs at (545, 540).
  vertical->padding = {5, 5, 20, 0};
  GameObject* a = MakeRect("A", column->transform(), {0, 0}, {100, 50});
  GameObject* hidden = MakeRect("Hidden", column->transform(), {0, 0}, {100, 50});
  GameObject* b = MakeRect("B", column->transform(), {0, 0}, {100, 30});
  hidden->SetActive(false);
  engine.RunFrames(1);
  // Corner 1 of the world corners is the top left one, after the bottom left at index 0.
  auto top = [](GameObject* o) { return o->GetComponent<RectTransform>()->GetWorldCorners()[1]; };
  EXPECT_EQ(Vector2(top(a)), Vector2(640 - 100 + 5, 360 + 200 - 20));
  // An inactive child takes neither height nor spacing, so B starts at 540 - 50 - 10 = 480. Once
  // the hidden one is active it adds its own 50 and another gap of 10, and B drops to 420.
  EXPECT_EQ(Vector2(top(b)), Vector2(640 - 100 + 5, 360 + 200 - 20 - 50 - 10));
  hidden->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(Vector2(top(b)), Vector2(640 - 100 + 5, 360 + 200 - 20 - 110 - 10));

  GameObject* grid = MakeRect("Grid", canvas->transform(), {0, 0}, {250, 400});
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->cellSize = {100, 100};
  cells->spacing = {10, 10};
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) MakeRect("Cell", grid->transform(), {0, 0}, {1, 1});
  engine.RunFrames(1);
  // Two cells and a gap take 210 of the 250 units of width, and a third column would need 320, so
  // three cells make two rows. Two rows of 100 with a gap of 10 give the fitted height of 210.
  EXPECT_FLOAT_EQ(grid->GetComponent<RectTransform>()->rect().height, 210);
  Transform* third = grid->transform().GetChild(2);
  // The third cell opens the second row. Measured from the grid's top left corner its centre is 50
  // across and 100 + 10 + 50 = 160 down. The cells were made 1 by 1, so these numbers also show
  // that the group imposes its own cell size.
  EXPECT_EQ(third->gameObject().GetComponent<RectTransform>()->anchoredPosition(), Vector2(50, -160));
}

}  // namespace
