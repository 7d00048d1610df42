// Messages from the device reach a method of a named scene object on the main thread, at the
// dispatcher's point of a later frame.
#include "platform/device/device_message.h"

#include <gtest/gtest.h>

#include "device/reply_receiver.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"

using namespace engine;
using engine::testing::ReplyReceiver;

namespace {

class DeviceMessageTest : public ::testing::Test {
 protected:
  // Makes a scene object whose name is the address that messages are sent to.
  ReplyReceiver& Receiver(const char* name) { return *GameObject::Create(name)->AddComponent<ReplyReceiver>(); }
  HeadlessEngine engine;
};

TEST_F(DeviceMessageTest, AMessageArrivesOnTheNextFrameAndNeverInsideTheSend) {
  ReplyReceiver& receiver = Receiver("VXBackObj:Client");
  engine.Step();
  // The frame number is taken right at the send, so that the arrival can be pinned to exactly one
  // frame later.
  const int sent = Time::frameCount();
  DeviceMessages::Send("VXBackObj:Client", "OnCallback", "first");
  EXPECT_TRUE(receiver.received.empty());
  engine.Step();
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0].text, "first");
  EXPECT_EQ(receiver.received[0].frame, sent + 1);
}

TEST_F(DeviceMessageTest, DelaysInFramesAndSecondsHoldAMessageBackAndOrderIsKept) {
  ReplyReceiver& receiver = Receiver("receiver");
  // The messages are sent out of due order on purpose. They arrive by due time, and the two due on
  // the same frame keep the order in which they were sent.
  DeviceMessages::Send("receiver", "OnCallback", "after 3 frames", {.frames = 3});
  DeviceMessages::Send("receiver", "OnCallback", "after half a second", {.seconds = 0.5});
  DeviceMessages::Send("receiver", "OnCallback", "next frame");
  DeviceMessages::Send("receiver", "OnCallback", "also next frame");
  const int sent = Time::frameCount();
  engine.RunSeconds(1);
  ASSERT_EQ(receiver.received.size(), 4u);
  EXPECT_EQ(receiver.received[0].text, "next frame");
  EXPECT_EQ(receiver.received[1].text, "also next frame");
  EXPECT_EQ(receiver.received[0].frame, sent + 1);
  EXPECT_EQ(receiver.received[2].text, "after 3 frames");
  EXPECT_EQ(receiver.received[2].frame, sent + 3);
  EXPECT_EQ(receiver.received[3].text, "after half a second");
  EXPECT_EQ(receiver.received[3].frame, sent + 30);  // 0.5 s of 1/60 s frames
}

TEST_F(DeviceMessageTest, TheObjectIsFoundWhenTheMessageIsDueAndEveryComponentWithTheMethodRunsIt) {
  // Sent before any object of that name exists; the name is looked up when the message is due, so
  // creating the object in the same frame is early enough.
  DeviceMessages::Send("late", "OnCallback", "hello");
  GameObject* late = GameObject::Create("late");
  ReplyReceiver& first = *late->AddComponent<ReplyReceiver>();
  ReplyReceiver& second = *late->AddComponent<ReplyReceiver>();
  ReplyReceiver& other = *late->AddComponent<ReplyReceiver>();
  // This component sits on the right object but answers to another method name, so it gets nothing
  // while the other two get one copy each.
  other.method = "OnSomethingElse";
  engine.Step();
  EXPECT_EQ(first.received.size(), 1u);
  EXPECT_EQ(second.received.size(), 1u);
  EXPECT_TRUE(other.received.empty());
}

TEST_F(DeviceMessageTest, AMessageWithoutReceiverIsDroppedWithAWarningThatLeavesTheTextOut) {
  // Gives the two ways to miss: no object called "nobody", and an object that exists but has no
  // method "OnOther". Each brings one warning.
  Receiver("receiver").method = "OnCallback";
  LogCapture log;
  // Keeps the expected warnings off the console while the capture still sees them. The switch
  // outlives this test, so it is turned back on below.
  Debug::SetConsoleEnabled(false);
  DeviceMessages::Send("nobody", "OnCallback", "uid=secret-account");
  DeviceMessages::Send("receiver", "OnOther", "uid=secret-account");
  engine.Step();
  Debug::SetConsoleEnabled(true);
  EXPECT_EQ(log.Count("has no receiver"), 2);
  EXPECT_FALSE(log.Contains("secret-account"));
}

}  // namespace
