/*
 * Checks that a tap on the screen reaches a handler on a world collider. The camera tagged
 * MainCamera relates pixels to world points, and the handler under the touched point appends what
 * it hears to a vector that the test owns. The touch begins and ends in separate frames, because
 * input is handled as frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/scripted_input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

class Clickable : public Cloneable<Clickable>, public ColliderPointerHandler {
 public:
  std::vector<std::string>* heard = nullptr;
  void OnColliderPressed() override { heard->push_back("pressed"); }
  void OnColliderClicked() override { heard->push_back("clicked"); }
};

TEST(WorldPointer, ATapReachesTheColliderUnderItThroughTheMainCamera) {
  HeadlessEngine engine;
  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->AddComponent<Camera>()->orthographicSize = 5.625f;  // 64 pixels per unit
  GameObject* chest = GameObject::Create("Chest");
  chest->transform().SetPosition({2, 1, 0});
  chest->AddComponent<BoxCollider2D>();
  std::vector<std::string> heard;
  chest->AddComponent<Clickable>()->heard = &heard;

  ScriptedInput input;
  // (768, 424) lies 128 by 64 pixels from the centre (640, 360), which at 64 pixels per unit is
  // the chest's place, (2, 1).
  input.BeginTouch(1, {640 + 2 * 64, 360 + 64});
  engine.RunFrames(1);
  input.EndTouch(1);
  engine.RunFrames(1);
  input.PressPointer({10, 10});  // elsewhere: nothing
  engine.RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "clicked"}));
}

}  // namespace
