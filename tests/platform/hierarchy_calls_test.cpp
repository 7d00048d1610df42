/*
 * Records the hierarchy callbacks that components receive in one shared list, then compares their
 * exact order after two reparentings and one reordering. The list outlives the setup, which may
 * fill it too, so it is emptied just before the moves under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class HierarchyWatcher : public Cloneable<HierarchyWatcher> {
 protected:
  void OnTransformParentChanged() override { calls.push_back(gameObject().name + " parent changed"); }
  void OnTransformChildrenChanged() override { calls.push_back(gameObject().name + " children changed"); }
};

TEST(HierarchyCalls, ParentAndChildrenHearOfReparentingAndReordering) {
  HeadlessEngine engine;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* child = GameObject::Create("child");
  GameObject* sibling = GameObject::Create("sibling", &b->transform());
  for (GameObject* o : {a, b, child}) o->AddComponent<HierarchyWatcher>();
  calls.clear();
  child->transform().SetParent(&a->transform());
  // Moving from a to b gives three calls: the child, the old parent, the new parent. The move
  // before had no old parent and gave two.
  child->transform().SetParent(&b->transform());
  // The sibling carries no watcher, so this move adds a single call, from b.
  sibling->transform().SetAsLastSibling();
  EXPECT_EQ(calls, (std::vector<std::string>{"child parent changed", "a children changed", "child parent changed",
                                             "a children changed", "b children changed", "b children changed"}));
}

}  // namespace
