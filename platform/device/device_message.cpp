#include "platform/device/device_message.h"

#include <algorithm>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/thread/main_thread_dispatcher.h"

namespace engine::DeviceMessages {
namespace {

struct Message {
  std::string objectName;
  std::string methodName;
  std::string text;
  std::uint64_t dueFrame = 0;
  double dueTime = 0;
};

void Deliver(const Message& message) {
  GameObject* object = GameObject::Find(message.objectName);
  int received = 0;
  if (object) {
    for (Component* component : object->GetComponents<Component>()) {
      auto* receiver = dynamic_cast<MessageReceiver*>(component);
      if (receiver && receiver->ReceiveMessage(message.methodName, message.text)) ++received;
    }
  }
  if (received == 0)
    Debug::LogWarning("Device message " + message.methodName + " for \"" + message.objectName + "\" has no receiver");
}

// Work posted from posted work waits for the dispatcher's next turn, so a message that is not
// yet due posts itself again and is looked at once a frame, in the order the messages were sent.
void Schedule(std::shared_ptr<MainThreadDispatcher> dispatcher, std::shared_ptr<const Message> message) {
  dispatcher->Post([dispatcher, message] {
    const TimeState& time = Engine::current().time();
    if (time.frameCount < message->dueFrame || time.unscaledTime < message->dueTime) {
      Schedule(dispatcher, message);
      return;
    }
    Deliver(*message);
  });
}

}  // namespace

void Send(std::string objectName, std::string methodName, std::string text, MessageDelay delay) {
  Engine& engine = Engine::current();
  const TimeState& time = engine.time();
  // Between frames (a test's calls) the count is the last frame's, so the next is later too.
  auto message = std::make_shared<const Message>(Message{std::move(objectName), std::move(methodName), std::move(text),
                                                          time.frameCount + std::max<std::uint32_t>(delay.frames, 1),
                                                          time.unscaledTime + delay.seconds - 1e-9});
  Schedule(engine.dispatcher(), std::move(message));
}

}  // namespace engine::DeviceMessages
