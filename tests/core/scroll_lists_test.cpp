// Mouse-wheel scrolling, explicit list wiring and navigation overrides.
#include <gtest/gtest.h>

#include "core/navigation_overrides.h"
#include "core/scroll_rect_controller.h"
#include "core/setup_scroll_explicit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tests/input_dispatch/input_fixture.h"

namespace {

using engine::GameObject;
using engine::Selectable;

// Returns the new rectangle so that a caller can go on to position it or use it as scroll content.
engine::RectTransform* Rect(GameObject* object, engine::Vector2 size) {
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// The base fixture supplies the engine, the simulated input and the cursor. The canvas is 720
// high, and the expected offsets in the scrolling tests are derived from that height.
class ScrollListTest : public input_test::InputTest {
 protected:
  ScrollListTest() {
    canvas = GameObject::Create("Canvas");
    Rect(canvas, {1280, 720});
    canvas->AddComponent<engine::Canvas>();
  }

  /// A vertical scroll view filling the screen with content of the given height.
  engine::RectTransform* ScrollView(float contentHeight) {
    auto* view = GameObject::Create("view", &canvas->transform());
    Rect(view, {1280, 720});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->scrollSensitivity = 0;  // only the controller scrolls here
    // Unrestricted keeps the scroll view from clamping or pulling back the content, so the limits
    // that the tests observe come from the controller.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto* content = GameObject::Create("content", &view->transform());
    scroll->content = Rect(content, {1280, contentHeight});
    view->AddComponent<ScrollRectController>();
    return scroll->content.get();
  }

  GameObject* canvas;
};

TEST_F(ScrollListTest, TheWheelScrollsAVerticalListWithinItsLength) {
  struct Case {
    float contentHeight, start;
    int notches;
    float expected;
  };
  // The offset runs from 0 to the content height minus the view height, here 2000 - 720 = 1280.
  // One notch down adds 100: from 1250 that would give 1350, which is cut to 1280. One notch up
  // from 0 would give -100 and is cut to 0. For a height of 500 the range is empty and the offset
  // stays 0.
  const Case cases[] = {
      {2000, 0, -1, 100},  // a wheel value of -0.1
      {2000, 0, 1, 0},     // 0.1 at the top stays at the top
      {2000, 1250, -1, 1280},
      {500, 0, -1, 0},     // shorter than the view: nothing scrolls
  };
  for (const Case& c : cases) {
    engine::RectTransform* content = ScrollView(c.contentHeight);
    content->SetAnchoredPosition({0, c.start});
    // A frame passes before the wheel is turned, so the new controller is running and only the
    // following frame carries the notch.
    engine.RunFrames(1);
    input.TurnWheel(float(c.notches));
    engine.RunFrames(1);
    EXPECT_EQ(content->anchoredPosition().y, c.expected) << c.contentHeight << " " << c.notches;
    // The views of earlier cases stay on the canvas, so each controller is removed at once;
    // otherwise it would go on reacting to the wheel turns of later cases.
    engine::DestroyImmediate(content->transform().parent()->gameObject().GetComponent<ScrollRectController>());
  }
}

// The selected button sits inside an entry, and the entry's place in the content decides the
// offset: 1000 down minus half the view, 1000 - 360 = 640. That lies within the range 0 to 1280,
// so no limit interferes with the result.
TEST_F(ScrollListTest, WithThePadTheSelectedEntryIsCentred) {
  auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::RectTransform* content = ScrollView(2000);
  auto* entry = GameObject::Create("entry", &content->transform());
  Rect(entry, {200, 50})->SetAnchoredPosition({0, -1000});
  auto* button = GameObject::Create("button", &entry->transform());
  Rect(button, {200, 50});
  button->AddComponent<engine::Button>();
  engine.RunFrames(1);
  // Centring belongs to the controller style, so the style is set before the selection and the
  // frame that acts on it.
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  events->SetSelectedGameObject(button);
  engine.RunFrames(1);
  EXPECT_EQ(content->anchoredPosition().y, 640);  // half the 720 view above the entry at 1000 down
}

/// Children of `parent` with a button each, except where `plain` says so.
std::vector<Selectable*> Entries(GameObject* parent, const std::vector<bool>& plain) {
  std::vector<Selectable*> entries;
  for (size_t i = 0; i < plain.size(); ++i) {
    auto* child = GameObject::Create("entry" + std::to_string(i), &parent->transform());
    Rect(child, {100, 30});
    // A plain child leaves a null in its slot, so the index in the result still equals the index
    // of the child.
    entries.push_back(plain[i] ? nullptr : child->AddComponent<engine::Button>());
  }
  return entries;
}

// Setting setupScroll requests one wiring pass; the next frame performs it and clears the flag.
// The child without a selectable is passed over, so entry 0 leads down to entry 2 and entry 2
// leads back up to entry 0. The ends stay null, which means that the list does not wrap around,
// and the sideways link checked here is left empty.
TEST(SetupScrollExplicit, AVerticalListLinksPreviousAndNextEntries) {
  engine::HeadlessEngine engine;
  auto* list = GameObject::Create("list");
  auto e = Entries(list, {false, true, false, false});  // the second child has no selectable
  auto* wiring = list->AddComponent<SetupScrollExplicit>();
  wiring->setupScroll = true;
  engine.RunFrames(1);
  EXPECT_FALSE(wiring->setupScroll);
  struct Case {
    Selectable *entry, *up, *down;
  };
  for (const Case& c : {Case{e[0], nullptr, e[2]}, Case{e[2], e[0], e[3]}, Case{e[3], e[2], nullptr}}) {
    EXPECT_EQ(c.entry->navigation.mode, engine::NavigationMode::Explicit);
    EXPECT_EQ(c.entry->navigation.selectOnUp.get(), c.up) << c.entry->gameObject().name;
    EXPECT_EQ(c.entry->navigation.selectOnDown.get(), c.down) << c.entry->gameObject().name;
    EXPECT_FALSE(c.entry->navigation.selectOnLeft);
  }
}

// SetupScrollPublic wires at once, without a frame. The hidden middle entry has a button but is
// skipped all the same, since a link to it would lead the selection to something the player cannot
// see. The vertical layout group makes Both link the entries up and down.
TEST(SetupScrollExplicit, BothSkipsInactiveChildrenOfAColumn) {
  engine::HeadlessEngine engine;
  auto* column = GameObject::Create("column");
  column->AddComponent<engine::VerticalLayoutGroup>();
  auto e = Entries(column, {false, false, false});
  e[1]->gameObject().SetActive(false);
  auto* wiring = column->AddComponent<SetupScrollExplicit>();
  wiring->scrollType = SetupScrollExplicit::ScrollType::Both;
  wiring->SetupScrollPublic();
  EXPECT_EQ(e[0]->navigation.selectOnDown.get(), e[2]);
  EXPECT_EQ(e[2]->navigation.selectOnUp.get(), e[0]);
  EXPECT_FALSE(e[0]->navigation.selectOnUp);
}

// An override applies when every symbol in its list is defined. The first needs one defined symbol
// and sets the upward target to `steam`; the second also needs one that is not defined, so `other`
// must not replace it. The navigation mode still reads Automatic afterwards.
TEST(SymbolSpecificNavigation, OnlyOverridesWhoseSymbolsAreAllDefinedApply) {
  engine::HeadlessEngine engine;
  auto* object = GameObject::Create("button");
  // The object stays inactive while it is put together, so the overrides are already filled in
  // when activation applies them.
  object->SetActive(false);
  auto* button = object->AddComponent<engine::Button>();
  auto* steam = GameObject::Create("steam")->AddComponent<engine::Button>();
  auto* other = GameObject::Create("other")->AddComponent<engine::Button>();
  auto* overrides = object->AddComponent<SymbolSpecificNavigation>();
  overrides->navigationOverrides = {{{"DISABLESTEAMWORKS"}, steam, nullptr, nullptr, nullptr},
                                    {{"DISABLESTEAMWORKS", "SOMETHINGELSE"}, other, nullptr, nullptr, nullptr}};
  object->SetActive(true);
  EXPECT_EQ(button->navigation.selectOnUp.get(), steam);
  EXPECT_EQ(button->navigation.mode, engine::NavigationMode::Automatic);
}

}  // namespace
